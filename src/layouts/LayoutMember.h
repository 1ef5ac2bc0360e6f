#pragma once
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// One of the six print-layout settings windows: the layout key whose row of 印刷フォーム it edits, its
// captions, and the rows it lacks or hides. Everything not named here is the same in every window.
struct LayoutMember {
    // A colour box and its hidden number: its caption, its column, what クリア puts in it and what a
    // Null column reads as (none: a Null column leaves box and number as they are).
    struct ColourRow {
        QString caption;
        QString column;
        qint64 cleared = 0;
        std::optional<qint64> whenNull;
    };

    // The page sketch: the paper in twips, where the printed area starts (the offsets TM and LM move
    // it), and the frames of the blocks, in twips from that corner.
    struct Sketch {
        QSize paper;
        QPoint origin;
        QList<std::pair<QString, QRect>> frames; // "自社名", "自社情報", "顧客情報", "顧客名", "タイトル"
        bool titleOffset = false;                // a marker "T1" for the title's offset from the top
    };

    QString name;         // the window's Name, as the settings tab asks for it
    QString key;          // 型番
    QString caption;      // the window's caption
    QString confirmation; // the text the save's question names
    bool titlePosition = true;
    std::optional<ColourRow> ruleColour;
    std::optional<ColourRow> titleColour;
    bool sealsShown = true; // the 印鑑欄 row; hidden, its four captions are still cleared, read and saved
    bool t1Label = false;   // the label "Ｔ1" beside numT1
    Sketch sketch;

    // The six, in the order of the settings tab's buttons.
    static const QList<LayoutMember> &all();
    // The member of that window name, or nullptr.
    static const LayoutMember *named(const QString &name);
};
