#pragma once
#include "DialogRequests.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// Takes every dialog request in place of the screen while installed (see Dialogs::setHandler).
class DialogHandler {
public:
    virtual ~DialogHandler() = default;

    virtual MessageAnswer message(const MessageRequest &request) = 0;
    virtual std::optional<QString> openFile(const OpenFileRequest &request) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial) = 0;
    // A handler that knows nothing of printing cancels every print.
    virtual std::optional<PrintDialogAnswer> choosePrinter(const PrintDialogRequest &request)
    {
        return std::nullopt;
    }
};
