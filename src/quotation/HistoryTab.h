#pragma once
#include <QWidget>

class KestM;
class ModKestM;

// The history tab: stored quotations listed by filters or search conditions.
class HistoryTab : public QWidget {
public:
    HistoryTab(ModKestM &state, KestM &main, QWidget *parent = nullptr);

private:
    ModKestM &state;
    KestM &main;
};
