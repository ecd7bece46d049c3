#pragma once

#include "kernel/attributes/color.h"

/// The number of entries of a grey map: one for each luminance.
inline constexpr int mGREYLEVELS = 256;

/// An owned array of colours, with the searches of a palette. A count below 1, or a lack of memory,
/// leaves it empty.
class mColorArray {
public:
    constexpr mColorArray() = default;
    /// n black colours, or copies of n given ones.
    explicit mColorArray(int n);
    mColorArray(int n, const mColor* colors);
    mColorArray(int n, const int* packed);
    mColorArray(const mColorArray& a);
    virtual ~mColorArray();

    mColorArray& operator=(const mColorArray& a);

    /// As the constructors. The colours may be the array's own.
    void Set(int n);
    void Set(int n, const mColor* colors);
    void Set(int n, const int* packed);

    bool operator==(const mColorArray& a) const;

    /// The index of the nearest colour in RGB space; 0 for an empty array. Index 0 wins any tie it
    /// is part of, and the highest index any other. The three ints are not cut to 8 bits.
    int Nearest(const mColor& c) const;
    int Nearest(int r, int g, int b) const;
    /// The lowest index among the colours of nearest luminance; 0 for an empty array.
    int NearestLuminance(int luminance) const;

    // The tables below are new, and the caller's to delete[]. Each is null without memory.

    /// The luminance of each colour; null for an empty array.
    [[nodiscard]] int* Luminances() const;
    /// For each luminance, the nearest among colour 0 and the colours whose channels differ by no
    /// more than the tolerance. All 0 when there are no Luminances.
    [[nodiscard]] int* GreyMap(int tolerance) const;
    /// For each colour, the index of the nearest in the other array; null when either is empty.
    [[nodiscard]] int* IndexMap(const mColorArray& other) const;

    /// A subclass that points these at colours it does not own must clear both in its destructor.
    int count = 0;
    mColor* items = nullptr;

private:
    void Adopt(mColor* colors, int n);
};
