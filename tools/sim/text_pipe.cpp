/*
 * Ends each text with a null character in the pipe, so that the reader can split the stream back
 * into texts, whatever line breaks they hold.
 */
#include "sim/text_pipe.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

TextPipe::TextPipe() {
    int ends[2];
    if (pipe(ends) != 0) {
        std::perror("pipe");
        std::exit(EXIT_FAILURE);
    }
    readingEnd = fdopen(ends[0], "r");
    writingEnd = fdopen(ends[1], "w");
}

TextPipe::~TextPipe() {
    CloseWritingEnd();
    std::fclose(readingEnd);
}

bool TextPipe::Write(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), writingEnd) == text.size() && std::fputc('\0', writingEnd) != EOF &&
           std::fflush(writingEnd) == 0;
}

void TextPipe::CloseWritingEnd() {
    // Null afterwards, so the destructor may call this again. The pipe ends only once both
    // processes have closed this end.
    if (writingEnd) std::fclose(std::exchange(writingEnd, nullptr));
}

std::optional<std::string> TextPipe::Read() {
    char* buffer = nullptr;
    std::size_t capacity = 0;
    const ssize_t size = getdelim(&buffer, &capacity, '\0', readingEnd);
    std::optional<std::string> text;
    // A piece without its null was cut short and is dropped; an empty text arrives with size 1.
    if (size > 0 && buffer[size - 1] == '\0') text.emplace(buffer, size - 1);
    std::free(buffer);
    return text;
}
