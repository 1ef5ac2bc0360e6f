#pragma once
#include "platform/dialogs/DialogHandler.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QQueue>
#include <QString>
#include <optional>

// Answers the program's dialogs for one test. While it lives, every request is recorded and answered from
// the queue instead of the screen; a request with nothing queued for it is reported with qWarning and gets
// the answer of a cancelled dialog (None, nothing chosen).
class DialogScript : public DialogHandler {
public:
    DialogScript();
    ~DialogScript() override;
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    void expect(MessageAnswer answer) { messageAnswers.enqueue(answer); }
    void expectFile(const std::optional<QString> &path) { fileAnswers.enqueue(path); }
    void expectColor(const std::optional<QColor> &color) { colorAnswers.enqueue(color); }
    void expectFont(const std::optional<QFont> &font) { fontAnswers.enqueue(font); }
    // nullopt cancels the printer dialog.
    void expectPrinter(const std::optional<PrintDialogAnswer> &answer) { printAnswers.enqueue(answer); }

    // The message boxes asked for so far, in order.
    const QList<MessageRequest> &asked() const { return messages; }
    const QList<OpenFileRequest> &askedFiles() const { return files; }
    const QList<QColor> &askedColors() const { return colors; }
    const QList<QFont> &askedFonts() const { return fonts; }
    const QList<PrintDialogRequest> &askedPrinters() const { return printers; }

    // Requests that found no queued answer.
    int unexpected() const { return unexpectedCount; }
    // Every queued answer has been used.
    bool allAnswered() const;

    MessageAnswer message(const MessageRequest &request) override;
    std::optional<QString> openFile(const OpenFileRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    std::optional<PrintDialogAnswer> choosePrinter(const PrintDialogRequest &request) override;

private:
    DialogHandler *previous = nullptr;
    QQueue<MessageAnswer> messageAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    QQueue<std::optional<QFont>> fontAnswers;
    QQueue<std::optional<PrintDialogAnswer>> printAnswers;
    QList<MessageRequest> messages;
    QList<OpenFileRequest> files;
    QList<QColor> colors;
    QList<QFont> fonts;
    QList<PrintDialogRequest> printers;
    int unexpectedCount = 0;
};
