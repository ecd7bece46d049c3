#pragma once

#include "kernel/foundation/text_lines.h"

/// Lines that are split into fields at their tabs. The field walk belongs to the current line, and
/// an empty field ends it as an empty line ends the line walk.
class mTextTable : public mTextLines {
public:
    constexpr mTextTable() = default;
    mTextTable(const char* s);
    mTextTable(const mString& s);
    /// The copy's walks have not begun.
    mTextTable(const mTextTable& s);
    ~mTextTable() override;

    char* FirstLine() override;
    char* NextLine() override;

    /// The field, without its tab. It is valid until the next step or assignment.
    virtual char* FirstField();
    virtual char* NextField();

    /// Takes the text, which may be the current line or field, and resets both walks.
    void Set(const char* s) { *this = s; }
    mTextTable& operator=(const char* s);
    mTextTable& operator=(const mString& s);
    mTextTable& operator=(const mTextTable& s);

    /// The fields, empty ones included, of all lines that a walk reaches. Leaves the line walk at
    /// its end.
    int FieldCount();

    /// The fields of the current line. A tab at its very end begins no further field.
    int fieldCount = 0;
    /// The number of fields read in this walk.
    int fieldIndex = 0;
    /// Where the next field begins; null before the walk and after the last field.
    char* fieldCursor = nullptr;
    /// The current field, owned.
    char* field = nullptr;

private:
    void ResetFields();
};
