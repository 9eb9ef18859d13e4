#include "desktop/expirynotice.h"

namespace tavesko {

// Windows shows a notification only for a program registered with an application user model id
// through its Start-menu shortcut; the flashing task-bar button already draws the eye there.
std::unique_ptr<ExpiryNotice> makeExpiryNotice(const QString&, const QString&)
{
    return nullptr;
}

} // namespace tavesko
