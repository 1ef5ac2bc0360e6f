#pragma once
#include <QValidator>

class QLineEdit;

// Holds a line edit to at most a number of characters, counted as a text column counts its size: whole
// characters (code points), so a character outside the BMP counts once. What is typed, pasted or put in by
// the input method beyond the limit is dropped where it went in, as QLineEdit's maximum length does; a
// longer text set by the program keeps its first characters.
class CharacterLimit : public QValidator {
public:
    CharacterLimit(int limit, QObject *parent = nullptr);

    int limit() const { return maximum; }
    State validate(QString &input, int &pos) const override;

    // Puts a limit of `limit` characters on the edit (a text box, or a combo box's line edit); 0 or less
    // takes the limit off.
    static void apply(QLineEdit *edit, int limit);
    // The limit on the edit; 0 when there is none.
    static int of(const QLineEdit *edit);

private:
    int maximum;
};
