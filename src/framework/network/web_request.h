/// Posts a form to a server of our own and makes sense of the reply. It is a plain value, and need not
/// outlive what it has posted.
#pragma once

#include "engine/core/ref.h"
#include "framework/savers/key_value.h"
#include "platform/http.h"

namespace tusk::framework {

/// A cipher that was agreed with the server. Decrypt throws for text that it cannot read.
class IEncryption {
public:
    virtual ~IEncryption() = default;
    virtual std::string Encrypt(const std::string& text) = 0;
    virtual std::string Decrypt(const std::string& text) = 0;
};

class WebRequest {
public:
    /// The stage at which handling a reply stopped.
    enum class BreakPoint { None, NetworkError, FaltalError, DecriptionError, JsonParseError };

    struct RequestResult {
        std::string text;
        std::string errorMessage;
        bool error = false;  ///< Also for a reply that was read to the end, and says that it is an error.
        BreakPoint breakPoint = BreakPoint::None;
    };

    using Callback = std::function<void(const RequestResult&)>;

    explicit WebRequest(std::shared_ptr<IEncryption> encryption = nullptr)
        : mEncryption(std::move(encryption)) {}

    /// Answers once, on a later frame, however it goes. The address tells the server what is encrypted:
    /// `url`/0/1 is a plain form that wants an encrypted reply.
    void Post(Owner owner, const std::string& url, const KeyValues& form, Callback onResponsed,
              bool encryptIn = false, bool encryptOut = false) const;
    void Post(Owner owner, const std::string& url, Callback onResponsed, bool encryptOut = false) const;

    void HandlePost(const Http::Reply& reply, const Callback& onResponsed, bool encryptOut) const;

private:
    RequestResult Interpret(const Http::Reply& reply, bool encryptOut) const;
    IEncryption& Cipher() const;

    std::shared_ptr<IEncryption> mEncryption;
};

}  // namespace tusk::framework
