#pragma once
#include <QString>
#include <optional>

class ModKestM;

// The postal lookup of the information boxes (the quotation tab's and the customer window's): with the
// postal dictionary there, the postal lookup library's dialog is shown and the choice comes back as
// "〒" + the code as Edit郵便番号 gives it + CR LF + the address. A missing dictionary gives its notice
// and no dialog. Nothing comes back for a missing dictionary, a library that is missing or fails (no
// message), or a dialog closed without a choice.
std::optional<QString> lookUpPostalAddress(const ModKestM &state);
