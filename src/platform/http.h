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

    Http();
    ~Http();

    /// The task holds the body of the reply. It is faulted by an address that is not http or https, a
    /// failed connection, the time-out, or a status of 400 or more.
    Task<std::string> Get(std::string url);
    Task<std::string> Post(std::string url, Form form);

    float timeoutSeconds = 10;

private:
    struct Request;

    Task<std::string> Send(std::string url, std::optional<Form> form);

    std::list<Request> requests;
};

}  // namespace tusk
