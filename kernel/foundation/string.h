#pragma once

class mLine;
class mPoint;
class mRatio;
class mRect;

/// The letters of mStrManip.
inline constexpr int mMANIPBINARY = 'B';   ///< Appends the value as mIntToBin writes it.
inline constexpr int mMANIPHEX = 'H';      ///< Appends the value as mIntToHex writes it.
inline constexpr int mMANIPTRUNCATE = 'T'; ///< Cuts the text at that position and keeps the room.

/// A manipulator for mString's output operator. An unknown letter does nothing.
struct mStrManip {
    constexpr mStrManip(int letter, int value) : letter(letter), value(value) {}

    int letter;
    int value;
};

/// An owned text of 8-bit characters. A null pointer counts as the empty text everywhere.
///
/// Without memory, a constructor or an assignment leaves the string empty, and an append leaves it
/// as it was.
class mString {
public:
    constexpr mString() = default;
    /// An empty text with room for n characters.
    explicit mString(int n);
    mString(const char* s);
    /// A copy has the text, but none of the spare room.
    mString(const mString& s);
    virtual ~mString();

    void Set(const char* s);
    mString& operator=(const char* s);
    mString& operator=(const mString& s);

    /// Makes a new buffer whose room is the sum of both, unless the addition is empty.
    mString& operator+=(const char* s);
    mString& operator+=(const mString& s);
    mString operator+(const char* s) const;
    mString operator+(const mString& s) const;

    /// Texts compare by unsigned bytes; the room plays no part.
    bool operator==(const mString& s) const { return Compare(s) == 0; }
    bool operator!=(const mString& s) const { return Compare(s) != 0; }
    bool operator<(const mString& s) const { return Compare(s) < 0; }
    bool operator<=(const mString& s) const { return Compare(s) <= 0; }
    bool operator>(const mString& s) const { return Compare(s) > 0; }
    bool operator>=(const mString& s) const { return Compare(s) >= 0; }

    /// The character at i; 0 outside the buffer.
    signed char operator[](int i) const;

    /// Appends within the buffer when that leaves room to spare, and otherwise as += does.
    mString& operator<<(int v);
    mString& operator<<(long v);
    mString& operator<<(const char* s);

    /// These append as += does.
    mString& operator<<(const mString& s);
    mString& operator<<(const mPoint& p); ///< "(3,-4)"
    mString& operator<<(const mRect& r);  ///< "(1,2,3,4)"
    mString& operator<<(const mLine& l);  ///< "((1,2),(3,4))"
    mString& operator<<(const mRatio& r); ///< "(3/4)"
    mString& operator<<(mStrManip manip);

    /// The room in the buffer, without the terminator. The text may be shorter.
    int length = 0;
    /// Null exactly when length is 0.
    char* text = nullptr;

protected:
    /// Differs after every operation that has changed the text, for those who point into it.
    unsigned Revision() const { return revision_; }

private:
    int Compare(const mString& s) const;
    mString& Append(const char* s, int addedRoom);
    void Adopt(char* buffer, int room);

    unsigned revision_ = 0;
};

/// The one empty string that all may share.
const mString& mEmptyString();
