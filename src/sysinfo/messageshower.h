#pragma once

#include <string>

namespace tavesko {

// A modal message box with an OK button and no icon; texts are UTF-8.
class MessageShower {
public:
    virtual ~MessageShower() = default;
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

} // namespace tavesko
