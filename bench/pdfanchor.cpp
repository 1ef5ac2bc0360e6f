// The anchor a whole-process print is held against: a bare Qt program that writes a quotation's texts with
// QPdfWriter and exits.
//   pdfanchor OUT.pdf: the texts of the 100-row A4 quotation of the engine's benchmark (its synthetic
//   layout: header on each of four pages, 30 rows a page, footer), all in IPA P明朝.
//   pdfanchor OUT.pdf ITEMS: the pages listed in ITEMS, as bench_print writes them from a plain-paper
//   layout's pages: the paper, every line of text in its font, size, colour and place, the filled bars, and
//   the lines and boxes in their colours.
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

using namespace Qt::StringLiterals;

namespace {

void text(QPainter &p, int left, int top, int width, int height, double points, const QString &s,
          Qt::Alignment align = Qt::AlignLeft)
{
    QFont font(u"IPA P明朝"_s);
    font.setPixelSize(int(points * 20));
    p.setFont(font);
    p.drawText(QRectF(1100 + left, top, width, height), int(align | Qt::AlignTop), s);
}

// Thousands separators, as the report's "#,##0" gives them.
QString grouped(qint64 n)
{
    QString digits = QString::number(n);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

qint64 amount(int line)
{
    return qint64(line) * (100 + line);
}

// One item a line, its fields separated by tabs, lengths in twips: "S width height" the paper in points,
// first; "P" starts a page after the first; "C #rrggbb" the colour of the items after it; "R left top
// width height" a bar filled in it; "T family points bold align left top width height text" (align 0
// left, 1 centre, 2 right); "L x1 y1 x2 y2 width"; "B left top width height radius width".
bool drawItems(QPdfWriter &writer, QPainter &p, const QList<QByteArray> &lines)
{
    bool first = true;
    QColor color = Qt::black;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.split('\t');
        if (f[0] == "C" && f.size() >= 2) {
            color = QColor(QString::fromLatin1(f[1]));
        } else if (f[0] == "R" && f.size() >= 5) {
            p.fillRect(QRectF(f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()), color);
        } else if (f[0] == "P") {
            if (!first)
                writer.newPage();
            first = false;
        } else if (f[0] == "T" && f.size() >= 10) {
            QFont font(QString::fromUtf8(f[1]));
            font.setPixelSize(int(f[2].toDouble() * 20 + 0.5));
            font.setBold(f[3] == "1");
            p.setFont(font);
            p.setPen(color);
            const int align = f[4].toInt();
            const Qt::Alignment h = align == 1   ? Qt::AlignHCenter
                                    : align == 2 ? Qt::AlignRight
                                                 : Qt::AlignLeft;
            p.drawText(QRectF(f[5].toDouble(), f[6].toDouble(), f[7].toDouble(), f[8].toDouble()),
                       int(h | Qt::AlignTop), QString::fromUtf8(f[9]));
        } else if (f[0] == "L" && f.size() >= 6) {
            p.setPen(QPen(color, f[5].toDouble()));
            p.drawLine(QPointF(f[1].toDouble(), f[2].toDouble()), QPointF(f[3].toDouble(), f[4].toDouble()));
        } else if (f[0] == "B" && f.size() >= 7) {
            p.setPen(QPen(color, f[6].toDouble()));
            const QRectF r(f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble());
            const double radius = f[5].toDouble();
            if (radius > 0)
                p.drawRoundedRect(r, radius, radius);
            else
                p.drawRect(r);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setResolution(1440);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (argc >= 3) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QList<QByteArray> lines = file.readAll().split('\n');
        const QList<QByteArray> paper = lines.value(0).split('\t');
        if (paper[0] == "S" && paper.size() >= 3)
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(paper[1].toDouble(), paper[2].toDouble()),
                                                       QPageSize::Point, QString(), QPageSize::ExactMatch),
                                             QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        return drawItems(writer, p, lines) && p.end() ? 0 : 1;
    }
    QPainter p(&writer);
    for (int page = 1; page <= 4; ++page) {
        if (page > 1)
            writer.newPage();
        text(p, 8010, 800, 1913, 354, 18, u"お見積書"_s, Qt::AlignHCenter);
        text(p, 283, 1245, 5882, 760, 10, u"〒100-0001\n東京都千代田区千代田1-1\n電話 03-0000-0000"_s);
        text(p, 283, 2040, 4819, 425, 16, u"株式会社 見本商事"_s);
        text(p, 1630, 2520, 3614, 240, 10, u"下記のとおりお見積り申し上げます"_s);
        text(p, 354, 4550, 1347, 300, 14.5, u"税　　  額"_s);
        text(p, 1772, 4780, 2622, 320, 18, u"¥1,234,567"_s, Qt::AlignRight);
        text(p, 1080, 5300, 2340, 270, 12, u"商　　品　　名"_s, Qt::AlignHCenter);
        text(p, 8640, 5300, 1080, 270, 12, u"金　  額"_s, Qt::AlignHCenter);
        qint64 pageSum = 0;
        for (int row = 0; row < 30; ++row) {
            const int line = (page - 1) * 30 + row + 1;
            if (line > 100)
                break;
            const int top = 5650 + row * 300 + 40;
            const bool subtotal = line % 10 == 0;
            qint64 shown = amount(line);
            if (subtotal) {
                shown = 0;
                for (int before = line - 9; before < line; ++before)
                    shown += amount(before);
            } else {
                pageSum += shown;
            }
            text(p, 180, top, 4410, 270, 12, subtotal ? u" 小 計"_s : u"部品%1 六角ボルト M%1"_s.arg(line));
            if (!subtotal)
                text(p, 4695, top, 1170, 270, 12, u"%1.50"_s.arg(line), Qt::AlignRight);
            text(p, 8385, top, 1440, 270, 12, grouped(shown), Qt::AlignRight);
        }
        text(p, 705, 15438, 6480, 840, 12, u"納期はご相談ください。"_s);
        text(p, 8460, 15363, 1440, 270, 12, grouped(pageSum), Qt::AlignRight);
        text(p, 7380, 15930, 900, 283, 11.5, u"4"_s);
        text(p, 8575, 15930, 567, 283, 11.5, u"Page  "_s);
        text(p, 9142, 15930, 283, 283, 11.5, QString::number(page), Qt::AlignRight);
        text(p, 9425, 15930, 284, 283, 11.5, u"/ "_s);
        text(p, 9780, 15930, 283, 283, 11.5, u"4"_s);
    }
    return p.end() ? 0 : 1;
}
