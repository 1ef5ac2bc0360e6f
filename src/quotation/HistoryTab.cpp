#include "HistoryTab.h"

HistoryTab::HistoryTab(ModKestM &state, KestM &main, QWidget *parent) : QWidget(parent), state(state), main(main) {}
