// Substrings in rotating result buffers, trimming, word splitting and text
// search of the procedural libraries. Texts are 8-bit code page 437 bytes.
#pragma once

extern "C" {

// Substrings: each call returns the next of eight rotating buffers; a result
// stays valid until eight further calls have passed.
char* Left_Str(const char* text, int n);
char* Right_Str(const char* text, int n);
// At most n characters from index start, never the text's last character;
// null when the text is not longer than start.
char* Mid_Str(const char* text, int start, int n);
void Release_Str_Buffer(const char* text);

int Trim_Trailing_Blanks(char* text);
// Every run of white space becomes one blank; the copy is the caller's to
// free with free().
char* Collapse_Whitespace(const char* text);
char* Collapse_Whitespace_In_Place(char* text);
// A new text (free()) with each occurrence of character[0] replaced; without
// occurrences the given text itself.
char* Replace_Char_By_Text(const char* text, const char* character, const char* replacement, int* count);
// Blanks up to n characters, the text ended after n (the buffer holds n + 1).
char* Pad_Blanks(char* text, int n);
// Position of the first occurrence of the pattern at or after the offset; -1
// when there is none or the offset lies outside the text.
int Find_Text_From(int offset, const char* text, const char* pattern);
int Count_Words(const char* text);
// Array and words allocated with malloc (the caller frees them); 1, or 0 for
// a text without words or when memory fails.
int Split_Words(const char* text, int* count, char*** words);
}
