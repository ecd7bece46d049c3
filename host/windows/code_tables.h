#pragma once

// Translation between PM's message and key codes and the portable ones.

#include "kernel/windows/key_codes.h"
#include "kernel/windows/message_codes.h"

/// Build the index that a table's lookups need. Return 0, or -1 without the memory.
int mWinBuildMsgIndex();
int mWinBuildKeyIndex();
void mWinFreeMsgIndex();
void mWinFreeKeyIndex();

/// The PM code and the portable code of a table's row; mNOCODE outside the table.
int mWinMsgRowPm(int row);
int mWinMsgRowCode(int row);
int mWinKeyRowPm(int row);
int mWinKeyRowCode(int row);

/// mNOCODE for a code that the table lacks, and for every code while there is no index.
int mWinCodeFromPm(int pmCode);
int mWinPmFromCode(int code);
int mWinKeyFromVk(int vk);
int mWinVkFromKey(int key);

/// The PM name and the portable name of a message or a key, given by its portable code or, if
/// isPortable is 0, by PM's. A code that does not translate gets one of the names below.
const char* mWinPmName(int code, int isPortable);
const char* mWinCodeName(int code, int isPortable);
const char* mWinVkName(int code, int isPortable);
const char* mWinKeyName(int code, int isPortable);

/// "?PM=" or "?ZD=" and the code in hexadecimal, valid until the next such name is made.
const char* mWinUnknownPmName(int code);
const char* mWinUnknownCodeName(int code);
