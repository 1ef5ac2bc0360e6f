#pragma once
#include <QString>
#include <stdexcept>

// A failure of the database layer: the engine's error number and its description, for the caller to show.
class DbError : public std::runtime_error {
public:
    DbError(int number, const QString &description);

    int number() const { return number_; }
    QString description() const { return description_; }

    // Numbers the layer itself gives when it refuses a value, before the engine sees it.
    static constexpr int FieldTooSmall = 3163;
    static constexpr int ConversionError = 3421;
    static constexpr int NumericOverflow = 3349;
    static constexpr int NoCurrentRecord = 3021;
    static constexpr int NotUpdatable = 3027;
    static constexpr int UnknownField = 3265;
    static constexpr int UnknownTable = 3011;
    static constexpr int NotOpen = 3420;

private:
    int number_;
    QString description_;
};
