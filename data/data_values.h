// The values a data read hands out: the sentinels that mark a point as not
// data, the read modes of the column reader and the point limit.
#pragma once

namespace vexo {

// Doubles at or below INVALID_LIMIT are not data. Test validity with
// IsValidValue (greater than the limit), never by equality with one sentinel.
constexpr double MISSING_VALUE = -1e301;  // "=" in the file, an unreadable offset, an empty window
constexpr double MASKED_VALUE = -1e302;   // removed by a data mask
constexpr double INVALID_LIMIT = -1e300;

constexpr bool IsValidValue(double value) {
    return value > INVALID_LIMIT;
}

// At most this many points are read from one data file.
constexpr int kMaxDataPoints = 32000;

// What the two arrays of a column read hold.
enum ReadMode : int {
    READ_XY,      // X; Y
    READ_XERROR,  // X + field (X column + 1); X + field (X column + 2)
    READ_YERROR,  // Y + field (Y column + 1); Y + field (Y column + 2)
    READ_COLUMN,  // one given field in place of the X column; no second array
    READ_XNEXT,   // X; field (X column + 1)
    READ_YNEXT,   // Y read as the X column; field (Y column + 1)
};

}  // namespace vexo
