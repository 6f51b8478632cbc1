/// Stands in for the Android runtime. It knows the game's own plug-in class and the few system calls that
/// the game makes, and answers them from this machine: an app is installed if it has a desktop entry, and
/// a toast is a line in the log.
#pragma once

#include "platform/android_runtime.h"

namespace tusk {

class LocalAndroidRuntime : public AndroidRuntime {
public:
    std::optional<JavaClass> FindClass(std::string_view path) override;
    JavaMethod GetStaticMethod(JavaClass owner, std::string_view name, std::string_view signature) override;
    JavaValue CallStatic(JavaMethod method, const JavaArguments& arguments) override;

    JavaObject CurrentActivity() override;
    JavaValue Call(JavaObject object, std::string_view method, const JavaArguments& arguments) override;
    JavaValue GetField(JavaObject object, std::string_view field) override;
};

}  // namespace tusk
