#include "framework/network/web_request.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "foundation/wait_util.h"
#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

/// The kind that sorts its members, which unlike the other stays quick and shallow on any reply.
using Node = nlohmann::json;

constexpr long kOk = 200;

std::string MemberText(const Node& node, const char* name) {
    const auto member = node.find(name);
    if (member == node.end() || member->is_structured() || member->is_null()) return {};
    return member->is_string() ? member->get<std::string>() : member->dump();
}

/// The first element of a list, or the member of an object that is written first.
const Node& FirstElement(const Node& node, std::string_view text) {
    if (node.is_array()) return node.front();
    Node name;
    std::istringstream(std::string(text.substr(1))) >> name;
    return node.at(name.get<std::string>());
}

/// A reply that does not set out to be JSON is plain text, and says nothing of errors.
void ReadVerdict(WebRequest::RequestResult& result) {
    const std::string_view text = Trimmed(result.text);
    if (!text.starts_with('{') && !text.starts_with('[')) return;
    const Node node = Node::parse(text);
    result.error = MemberText(node, "result") == "error";
    result.errorMessage = MemberText(node, "message");
    if (!node.empty()) result.errorMessage += MemberText(FirstElement(node, text), "message");
}

}  // namespace

void WebRequest::Post(Owner owner, const std::string& url, const KeyValues& form, Callback onResponsed,
                      bool encryptIn, bool encryptOut) const {
    Http::Form fields;
    for (const auto& [key, value] : form) {
        std::string name = encryptIn ? Cipher().Encrypt(key) : key;
        fields.emplace_back(std::move(name), encryptIn ? Cipher().Encrypt(value) : value);
    }
    const Task<Http::Reply> task =
        Use<Http>().PostForReply(fmt::format("{}/{:d}/{:d}", url, encryptIn, encryptOut), std::move(fields));
    WaitUtil::WaitTask(owner, task, [*this, task, onResponsed = std::move(onResponsed), encryptOut] {
        HandlePost(task.Result(), onResponsed, encryptOut);
    });
}

void WebRequest::Post(Owner owner, const std::string& url, Callback onResponsed, bool encryptOut) const {
    Post(owner, url, {}, std::move(onResponsed), false, encryptOut);
}

void WebRequest::HandlePost(const Http::Reply& reply, const Callback& onResponsed, bool encryptOut) const {
    if (onResponsed) onResponsed(Interpret(reply, encryptOut));
}

WebRequest::RequestResult WebRequest::Interpret(const Http::Reply& reply, bool encryptOut) const {
    constexpr std::string_view kByteOrderMark = "\ufeff";
    std::string_view body = reply.body;
    if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
    const std::string text(Trimmed(Replaced(body, "<meta charset=\"utf-8\">", "")));

    if (reply.status != kOk || !reply.error.empty()) {
        return {text, fmt::format("ERROR: {}\n{}", reply.status, reply.error), true,
                BreakPoint::NetworkError};
    }
    if (text.find("Fatal error") != std::string::npos) return {text, text, true, BreakPoint::FaltalError};

    RequestResult result{text, "", false, BreakPoint::DecriptionError};
    try {
        if (encryptOut) result.text = Cipher().Decrypt(text);
        result.breakPoint = BreakPoint::JsonParseError;
        ReadVerdict(result);
        result.breakPoint = BreakPoint::None;
    } catch (const std::exception& error) {
        result.error = true;
        result.errorMessage = error.what();
    }
    return result;
}

IEncryption& WebRequest::Cipher() const {
    if (!mEncryption) throw std::logic_error("this WebRequest was made without a cipher");
    return *mEncryption;
}

}  // namespace tusk::framework
