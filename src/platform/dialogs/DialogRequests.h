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
