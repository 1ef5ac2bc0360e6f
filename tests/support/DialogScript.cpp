/*
 * Puts itself in place of the current dialog handler and gives scripted answers. The five request
 * methods share one path: record the request, then take the oldest answer of that kind, or count
 * the request as unexpected. Since each instance puts back the handler it found, nested ones must
 * end in reverse order of creation.
 */
#include "DialogScript.h"

#include "platform/dialogs/Dialogs.h"

#include <QtDebug>

// The old handler is read in the initializer, before the body replaces it.
DialogScript::DialogScript() : previous(Dialogs::handler())
{
    Dialogs::setHandler(this);
}

DialogScript::~DialogScript()
{
    // This warns but fails no test; a test that cares must check allAnswered() itself.
    if (!allAnswered())
        qWarning() << "DialogScript: answers left unused:" << messageAnswers.size() << "message,"
                   << fileAnswers.size() << "file," << colorAnswers.size() << "colour," << fontAnswers.size()
                   << "font," << printAnswers.size() << "printer";
    Dialogs::setHandler(previous);
}

bool DialogScript::allAnswered() const
{
    // Unexpected requests do not matter here; unexpected() counts those.
    return messageAnswers.isEmpty() && fileAnswers.isEmpty() && colorAnswers.isEmpty() &&
           fontAnswers.isEmpty() && printAnswers.isEmpty();
}

MessageAnswer DialogScript::message(const MessageRequest &request)
{
    // Recorded before the queue is looked at, so asked() includes unexpected boxes.
    messages.append(request);
    if (messageAnswers.isEmpty()) {
        ++unexpectedCount;
        qWarning().noquote() << "DialogScript: unexpected message box" << request.caption << "/"
                             << request.text;
        return MessageAnswer::None;
    }
    return messageAnswers.dequeue();
}

std::optional<QString> DialogScript::openFile(const OpenFileRequest &request)
{
    files.append(request);
    if (fileAnswers.isEmpty()) {
        ++unexpectedCount;
        qWarning().noquote() << "DialogScript: unexpected file dialog" << request.title;
        return std::nullopt;
    }
    // A queued nullopt is a planned cancel and leaves unexpectedCount alone.
    return fileAnswers.dequeue();
}

std::optional<QColor> DialogScript::chooseColor(const QColor &initial)
{
    colors.append(initial);
    if (colorAnswers.isEmpty()) {
        ++unexpectedCount;
        qWarning() << "DialogScript: unexpected colour dialog" << initial;
        return std::nullopt;
    }
    return colorAnswers.dequeue();
}

std::optional<QFont> DialogScript::chooseFont(const QFont &initial)
{
    fonts.append(initial);
    if (fontAnswers.isEmpty()) {
        ++unexpectedCount;
        qWarning() << "DialogScript: unexpected font dialog" << initial;
        return std::nullopt;
    }
    return fontAnswers.dequeue();
}

std::optional<PrintDialogAnswer> DialogScript::choosePrinter(const PrintDialogRequest &request)
{
    printers.append(request);
    if (printAnswers.isEmpty()) {
        ++unexpectedCount;
        qWarning().noquote() << "DialogScript: unexpected printer dialog" << request.documentName;
        return std::nullopt;
    }
    return printAnswers.dequeue();
}
