#pragma once
#include <QString>

// The catalogue of every question and notice put to the user. A caller names a category, a kind within it
// and a text of its own; the catalogue fixes the wording, caption, buttons, icon and preselected button.
// Each returns true only when a Yes/No box was answered Yes. Unknown names show nothing and return false.

bool ShowMsg(const QString &category, const QString &kind, const QString &text);

bool Msg登録(const QString &kind, const QString &text);
bool Msg転記(const QString &kind, const QString &text);
bool Msg削除(const QString &kind, const QString &text);
bool Msg入力(const QString &kind, const QString &text);
bool Msg行指定(const QString &kind, const QString &text);
bool Msgクリア(const QString &kind, const QString &text);
bool Msg印刷(const QString &kind, const QString &text);
bool Msgその他(const QString &kind, const QString &text);
