#pragma once

#include "kernel/foundation/string.h"

/// A string that hands out its lines one at a time.
///
/// An empty line comes back as null, exactly like the end, so a loop stops there; a text that wants
/// a blank line holds one blank. A line that cannot be copied comes back as null too. Any change
/// to the text ends the walk, and FirstLine starts a new one.
class mTextLines : public mString {
public:
    constexpr mTextLines() = default;
    mTextLines(const char* s);
    mTextLines(const mString& s);
    /// The copy's walk has not begun.
    mTextLines(const mTextLines& s);
    ~mTextLines() override;

    /// The line, without its line feed. It is valid until the next step or assignment.
    virtual char* FirstLine();
    virtual char* NextLine();

    /// Takes the text, which may be the current line, and resets the walk.
    void Set(const char* s) { *this = s; }
    mTextLines& operator=(const char* s);
    mTextLines& operator=(const mString& s);
    mTextLines& operator=(const mTextLines& s);

    /// Counts the lines anew and goes back to before the walk.
    void Reset();

    /// A line feed at the very end begins no further line. After an append, or a change through an
    /// mString, it is brought up to date by the next step.
    int lineCount = 0;
    /// The number of lines read in this walk.
    int lineIndex = 0;
    /// Where the next line begins; null before the walk and after the last line. Like any
    /// pointer into the text, it must not be read between a change and the next step.
    char* cursor = nullptr;
    /// The current line, owned.
    char* line = nullptr;

protected:
    /// Resets the walk if the text has changed under it.
    void NoticeChange();
    /// One step of a walk: piece becomes a copy of what lies between from and the next separator,
    /// and from moves past that.
    static char* Advance(char separator, char*& from, int& index, char*& piece);

private:
    unsigned walkedRevision_ = 0;
};
