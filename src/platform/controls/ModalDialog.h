#pragma once

class QDialog;

// Shows a dialog modally without an owner window and, once it has closed, gives the activation back to
// the window that had it before, so the caller can put the focus into one of its controls. Returns the
// dialog's result.
int showModal(QDialog &dialog);
