#pragma once

#include "platform/services.h"

// Opens web links and mail addresses with the desktop's handlers. Only http, https and mailto
// addresses are handed on, so no address can start a local program or open a local file.
class DesktopUrlHandler final : public SystemUrlHandler {
public:
    bool canLaunch(const QString& url) override;
    bool launch(const QString& url) override;
};
