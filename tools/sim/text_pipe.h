/// Carries whole texts from a child process to its parent. Make it before the child.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

class TextPipe {
public:
    TextPipe();
    ~TextPipe();
    TextPipe(const TextPipe&) = delete;
    TextPipe& operator=(const TextPipe&) = delete;

    /// The text must hold no null character. Waits while the reader is behind.
    bool Write(std::string_view text);
    /// For the reader, so that it learns of the writer's end.
    void CloseWritingEnd();
    /// Waits for the next text. Nothing once the writer is gone.
    std::optional<std::string> Read();

private:
    std::FILE* readingEnd = nullptr;
    std::FILE* writingEnd = nullptr;
};
