/*
 * Runs web requests through libcurl, each on its own thread, and settles a task with the outcome.
 * The public calls all go through Send, which starts the thread and keeps it in `requests`. The
 * thread runs Perform, and the task's result type then picks the Finish that either faults the
 * task or leaves the error in the reply. A stop request reaches a running transfer through
 * libcurl's progress callback.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <thread>

namespace tusk {
namespace {

constexpr size_t kMaxReplyBytes = 16 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;

size_t Collect(char* bytes, size_t /*one*/, size_t count, void* reply) {
    auto& body = *static_cast<std::string*>(reply);
    // Taking fewer bytes than were offered makes libcurl end the transfer with an error, so a body
    // may reach 16 MiB but not pass it.
    if (body.size() + count > kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

std::string Encode(const Http::Form& form) {
    std::string body;
    for (const auto& [key, value] : form)
        body += (body.empty() ? "" : "&") + Escape(key) + "=" + Escape(value);
    return body;
}

Http::Reply Perform(std::stop_token stop, const std::string& url, const std::optional<Http::Form>& form,
                    float timeoutSeconds) {
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    Http::Reply reply;
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A time-out of 10 becomes 10000 ms. To libcurl, 0 means no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    // Keeps libcurl from using signals for its time-outs, which would not work with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortIfStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    // The encoded form is gone at the end of this statement, so libcurl has to copy it. Setting it
    // also turns the request into a POST, even if the form is empty.
    if (form) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, Encode(*form).c_str());

    const CURLcode result = curl_easy_perform(curl);
    // Asked for even after a failure, since a transfer can break off once the status has arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    if (result != CURLE_OK) {
        reply.error = *error ? error : curl_easy_strerror(result);
    } else if (reply.status >= kFirstErrorStatus) {
        // To libcurl such a status is still a success, so the body has been collected and stays in
        // the reply beside the error.
        reply.error = "The requested URL returned error: " + std::to_string(reply.status);
    }
    return reply;
}

void Finish(const Task<Http::Reply>& task, Http::Reply reply) {
    task.Succeed(std::move(reply));
}

void Finish(const Task<std::string>& task, Http::Reply reply) {
    if (reply.error.empty()) return task.Succeed(std::move(reply.body));
    task.Fail(std::move(reply.error));
}

}  // namespace

// The function hides the task's result type, so that requests of different kinds fit in one list.
struct Http::Request {
    std::function<bool()> isCompleted;
    std::jthread thread;
};

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    // All threads are told to stop before the first is joined; clearing the list alone would stop
    // and join them one after another. They must be gone before libcurl is cleaned up.
    for (Request& request : requests) request.thread.request_stop();
    requests.clear();
    curl_global_cleanup();
}

Task<std::string> Http::Get(std::string url) {
    return Send<std::string>(std::move(url), std::nullopt);
}

Task<std::string> Http::Post(std::string url, Form form) {
    return Send<std::string>(std::move(url), std::move(form));
}

Task<Http::Reply> Http::PostForReply(std::string url, Form form) {
    return Send<Reply>(std::move(url), std::move(form));
}

template <class Result>
Task<Result> Http::Send(std::string url, std::optional<Form> form) {
    // Finished requests are dropped when the next one is sent. Erasing one joins its thread, whose
    // last act was to settle the task.
    requests.remove_if([](const Request& request) { return request.isCompleted(); });
    const Task<Result> task;
    // The thread gets its own values and leaves `requests` alone. A later change of timeoutSeconds
    // applies only to requests sent after it.
    auto work = [task, url = std::move(url), form = std::move(form),
                 timeout = timeoutSeconds](const std::stop_token& stop) {
        Reply reply = Perform(stop, url, form, timeout);
        // A stopped transfer comes back as an error, so this has to be asked first, or the task
        // would end as faulted instead of canceled.
        if (stop.stop_requested()) return task.Cancel();
        Finish(task, std::move(reply));
    };
    requests.push_back({[task] { return task.IsCompleted(); }, std::jthread(std::move(work))});
    return task;
}

}  // namespace tusk
