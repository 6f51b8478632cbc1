/// The way to a phone's Java side: `Use<AndroidRuntime>()`. Classes go by their path and methods by their
/// name and signature. Asking for a member that does not exist, or with the wrong arguments, throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tusk {

// References that the runtime hands out. They stay valid for as long as it lives.
enum class JavaClass {};
enum class JavaMethod {};
enum class JavaObject {};

using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

class AndroidRuntime {
public:
    virtual ~AndroidRuntime() = default;

    virtual std::optional<JavaClass> FindClass(std::string_view path) = 0;
    virtual JavaMethod GetStaticMethod(JavaClass owner, std::string_view name,
                                       std::string_view signature) = 0;
    virtual JavaValue CallStatic(JavaMethod method, const JavaArguments& arguments) = 0;

    /// The activity that the game is running in.
    virtual JavaObject CurrentActivity() = 0;
    virtual JavaValue Call(JavaObject object, std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue GetField(JavaObject object, std::string_view field) = 0;
};

}  // namespace tusk
