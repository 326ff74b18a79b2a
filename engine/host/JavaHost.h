// The services of the application round the game, reached as Java methods. Each host implements this.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct JavaMethod {
    /// With slashes, as in "java/lang/String".
    std::string classPath;
    std::string name;
    std::string signature;
};

using JavaValue = std::variant<bool, int, std::string>;

class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// Drops the result. False when there is no such method.
    virtual bool callStatic(const JavaMethod& method, const std::vector<JavaValue>& arguments) = 0;
    /// Calls `name`, which takes and returns nothing, on the object that the static `getter` returns.
    virtual bool callOnResult(const JavaMethod& getter, const std::string& name) = 0;
    /// Such as "en".
    virtual std::string languageCode() = 0;
    virtual void showMessageBox(const std::string& text, const std::string& title) = 0;
};

JavaHost& javaHost();

}  // namespace engine
