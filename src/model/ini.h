#pragma once
// A small INI text file reader and writer: one key of one section at a time, no cached copy.
// Section and key names match without regard to letter case, as the options file always has.
// Lines the program does not touch (other keys, other sections, comments) are kept as they are.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvello {

// Value of `chave` in `[secao]`, spaces around it removed; nullopt when the file, the section or
// the key is missing, or the file cannot be read or is unreasonably large.
std::optional<std::string> leini(const std::filesystem::path& arquivo, std::string_view secao,
                                 std::string_view chave);

// What a reader of `[secao]` would have to ignore in a file: the whole file (`erro`: it is not a
// regular file, cannot be read, is over 1 MB, or does not exist), or single lines of the section
// that hold no '=' (numbered from 1). Files are read as editors write them: a UTF-8 byte-order
// mark is skipped, and CR LF, LF and lone CR all end a line.
// A key written more than once in the section: the readers take the first line, the others are
// never read.
struct ChaveRepetida {
    std::string chave;
    std::vector<int> linhas;  // numbered from 1, the one that counts first
};
// A link under the file's name that leads nowhere, or to itself, is an `erro` too (the file
// `existe`: something is there that is not the options).
struct DiagnosticoIni {
    bool existe = false;
    std::string erro;
    bool temsecao = false;
    std::vector<int> linhasignoradas;
    std::vector<ChaveRepetida> chaves;  // only the repeated ones
};
DiagnosticoIni diagnosticaini(const std::filesystem::path& arquivo, std::string_view secao);

// Writes `chave=valor` into `[secao]`: replaces the key's line when it exists, otherwise adds it
// at the end of the section, creating the section (and the file) when needed. The file is
// written to a temporary file of its own, created exclusively, and renamed, so a failure never
// leaves it half written and no link is ever followed: a link (or anything but a plain file)
// under the file's name is refused. Returns false when the file could not be written.
bool gravaini(const std::filesystem::path& arquivo, std::string_view secao, std::string_view chave,
              std::string_view valor);

}  // namespace tarvello
