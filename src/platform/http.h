/// Web requests: `Use<Http>()`. Each runs on a thread of its own, so that a slow server holds up
/// nothing else; those still running when the world ends are canceled.
#pragma once

#include <list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/task.h"

namespace tusk {

class Http {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// How a request ended. The status is 0 if no server answered, and the error is empty if all went well.
    struct Reply {
        long status = 0;
        std::string body;
        std::string error;
    };

    Http();
    ~Http();

    /// The task holds the body of the reply. It is faulted by an address that is not http or https, a
    /// failed connection, the time-out, or a status of 400 or more.
    Task<std::string> Get(std::string url);
    Task<std::string> Post(std::string url, Form form);

    /// For a caller that wants to see a failure's status and body: this task is never faulted.
    Task<Reply> PostForReply(std::string url, Form form);

    float timeoutSeconds = 10;

private:
    struct Request;

    template <class Result>
    Task<Result> Send(std::string url, std::optional<Form> form);

    std::list<Request> requests;
};

}  // namespace tusk
