#pragma once
#include <QString>

// What the program asks of the user, as plain values, so a test can read them back.

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { Information, Warning, Question };
enum class MessageAnswer { None, Ok, Yes, No };

struct MessageRequest {
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
    // Preselect No instead of Yes; an OK box has one button either way.
    bool secondButtonDefault = false;
};

struct OpenFileRequest {
    QString title;
    QString description;
    // The one file name the dialog lists, letter case aside; empty lists every file.
    QString fileName;
    QString initialFolder;
};

// The printer dialog: what is to be printed.
struct PrintDialogRequest {
    QString documentName;
    int pageCount = 0;
};

// What the user chose in the printer dialog. A non-empty output file prints into that PDF file instead
// of a printer; pages 0 to 0 mean every page.
struct PrintDialogAnswer {
    QString printerName;
    QString outputFile;
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
};
