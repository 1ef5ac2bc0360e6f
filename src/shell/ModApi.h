#pragma once
#include <QString>
#include <cstdint>

class QWidget;

// What the file-open dialog is asked for, and where it puts the chosen file.
struct OpenFileParam {
    // Pairs of a description and a pattern, each part followed by "|"; empty lists every file.
    QString filter;
    // The pair offered at first, counted from 1.
    std::int32_t filterIndex = 1;
    QString title;
    // The full path of the chosen file; empty when nothing was chosen.
    QString path;
    QString initialFolder;
};

// Cuts a filter text at each "|"; a closing "|" adds no empty part.
QStringList SplitFilter(const QString &filter);

// Shows the file-open dialog; not 0 when the user chose an existing file and confirmed.
std::int32_t OpenFileDlg(QWidget *owner, OpenFileParam &param);
