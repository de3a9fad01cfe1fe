// Build-time converter: turns the player's manual (markdown) into an RTF document that word
// processors open, with the pictures embedded, and into a C++ source that gives the core the
// same text, so that whatever writes a world can put `manual.doc` beside it.
//
//   tarvello-manualrtf MANUAL.md SAIDA.rtf SAIDA.cpp
//
// Only the markdown the manual uses is understood: headings, paragraphs, bullet and numbered
// lists, tables, pictures, links, bold, italics, inline code and comments.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// True when s begins with p: rfind anchored at position 0 can only match a prefix, and an empty p
// always matches.
bool comeca(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Strips spaces, tabs and carriage returns from both ends, so " a b\r" gives "a b"; a line made
// only of these becomes empty.
std::string apara(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Plain text to RTF: the control characters escaped, every character beyond ASCII written as
// its code point (\'xx for Latin-1, \uN? beyond), so the document is pure ASCII.
std::string escaparTexto(const std::string& s) {
    std::string r;
    // Decodes UTF-8 from the lead byte: 0xF0 and up takes three continuation bytes, 0xE0 two, 0xC0
    // one. When the string ends too soon, or the byte is below 0xC0, the byte stands alone as its
    // own value. Example: "é" is 0xC3 0xA9, giving (0x03 << 6) | 0x29 = 0xE9.
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xF0 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                 (s[i + 3] & 0x3Fu);
            n = 4;
        } else if (c >= 0xE0 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            n = 3;
        } else if (c >= 0xC0 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            n = 2;
        }
        i += n;
        // Backslash and braces are RTF syntax, so each is written after a backslash.
        if (cp == '\\' || cp == '{' || cp == '}') {
            r += '\\';
            r += static_cast<char>(cp);
        } else if (cp < 0x80) {
            r += static_cast<char>(cp);
        } else if (cp < 0x100) {
            char b[8];
            std::snprintf(b, sizeof b, "\\'%02x", static_cast<unsigned>(cp));
            r += b;
        } else if (cp < 0x10000) {
            char b[16];
            std::snprintf(b, sizeof b, "\\u%d?", static_cast<int>(static_cast<int16_t>(cp)));
            r += b;
        } else {
            r += '?';
        }
    }
    return r;
}

// Removes every <!-- ... --> block, searching again from the start after each removal; an unclosed
// one drops everything from its opening to the end.
std::string semComentarios(std::string s) {
    for (size_t a; (a = s.find("<!--")) != std::string::npos;) {
        const size_t b = s.find("-->", a);
        s.erase(a, b == std::string::npos ? std::string::npos : b + 3 - a);
    }
    return s;
}

// Inline markdown: **bold**, *italics*, `code`, [links](...) keep their text.
std::string inline_(const std::string& md) {
    // Comments go first, so markers inside them never open bold or italics.
    const std::string s = semComentarios(md);
    std::string r;
    bool negrito = false, italico = false;
    for (size_t i = 0; i < s.size();) {
        // The pair "**" is tested before the single "*", so a double asterisk never reads as two
        // italic markers.
        if (s.compare(i, 2, "**") == 0) {
            r += negrito ? "}" : "{\\b ";
            negrito = !negrito;
            i += 2;
        } else if (s[i] == '*' && (italico || (i + 1 < s.size() && s[i + 1] != ' '))) {
            r += italico ? "}" : "{\\i ";
            italico = !italico;
            ++i;
        } else if (s[i] == '`') {
            const size_t f = s.find('`', i + 1);
            if (f == std::string::npos) {
                r += escaparTexto(s.substr(i));
                break;
            }
            r += "{\\f1 " + escaparTexto(s.substr(i + 1, f - i - 1)) + "}";
            i = f + 1;
        } else if (s[i] == '[') {
            const size_t f = s.find("](", i);
            const size_t g = f == std::string::npos ? f : s.find(')', f);
            if (g == std::string::npos) {
                r += escaparTexto("[");
                ++i;
                continue;
            }
            r += inline_(s.substr(i + 1, f - i - 1));
            i = g + 1;
        } else {
            // The search starts at i+1, so a literal * or [ sitting at i is emitted with the run
            // instead of being examined forever.
            size_t f = s.find_first_of("*`[", i + 1);
            if (f == std::string::npos) f = s.size();
            r += escaparTexto(s.substr(i, f - i));
            i = f;
        }
    }
    // Groups still open at the end are closed, so the braces of the RTF stay balanced.
    if (italico) r += "}";
    if (negrito) r += "}";
    return r;
}

// Whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> leBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// A PNG picture as an RTF \pict group, scaled to the text width (6.5 inches at most).
std::string figura(const fs::path& arquivo) {
    const std::vector<uint8_t> b = leBytes(arquivo);
    // Needs bytes 1 to 3 to read "PNG" and at least 24 bytes, enough to reach the IHDR width and
    // height, big-endian at offsets 16 and 20. Anything else, or a zero size, gives no picture at
    // all.
    if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
    auto be32 = [&](size_t o) {
        return (uint32_t{b[o]} << 24) | (uint32_t{b[o + 1]} << 16) | (uint32_t{b[o + 2]} << 8) |
               b[o + 3];
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return {};
    // 15 twips a pixel at 96 dpi; wider pictures shrink to 9360 twips (6.5 in).
    double tw = w * 15.0, th = h * 15.0;
    // Example: an 800 by 600 pixel picture is 12000 by 9000 twips, shrunk to 9360 by 7020, which
    // keeps the aspect ratio.
    if (tw > 9360) {
        th = th * 9360 / tw;
        tw = 9360;
    }
    // picw and pich carry the size in pixels, picwgoal and pichgoal the displayed size in twips;
    // the picture sits centred in its own paragraph.
    std::string r = "{\\pard\\qc{\\pict\\pngblip\\picw" + std::to_string(w) + "\\pich" +
                    std::to_string(h) + "\\picwgoal" + std::to_string(static_cast<int>(tw)) +
                    "\\pichgoal" + std::to_string(static_cast<int>(th)) + "\n";
    static const char* hex = "0123456789abcdef";
    // The whole file goes in as hex, two digits a byte, with a newline after every 64 bytes (128
    // characters) to keep the lines short.
    for (size_t i = 0; i < b.size(); ++i) {
        r += hex[b[i] >> 4];
        r += hex[b[i] & 15];
        if (i % 64 == 63) r += '\n';
    }
    r += "}\\par}\n";
    return r;
}

// Drops one leading and one trailing pipe, then splits on the rest and trims each cell: "| a | b
// |" gives {"a","b"} and "|a||b|" gives {"a","","b"}.
std::vector<std::string> celulas(const std::string& linha) {
    std::string s = apara(linha);
    if (comeca(s, "|")) s.erase(0, 1);
    if (!s.empty() && s.back() == '|') s.pop_back();
    std::vector<std::string> r;
    std::stringstream ss(s);
    for (std::string c; std::getline(ss, c, '|');) r.push_back(apara(c));
    return r;
}

// Recognises the row under the header, like |---|:--:|: it starts with a pipe and holds nothing
// but pipes, dashes, colons and spaces.
bool separadorTabela(const std::string& linha) {
    const std::string s = apara(linha);
    return comeca(s, "|") && s.find_first_not_of("|-: ") == std::string::npos;
}

// Every row gets as many cells as the widest row, with shorter rows padded by empty cells. Row 0
// is taken as the header and set in bold.
std::string tabela(const std::vector<std::vector<std::string>>& linhas) {
    size_t colunas = 0;
    for (const auto& l : linhas) colunas = std::max(colunas, l.size());
    if (colunas == 0) return {};
    // The 9360 twips are split evenly: 3 columns give 3120 each, with cell right edges at 3120,
    // 6240 and 9360.
    const int largura = 9360 / static_cast<int>(colunas);
    std::string r;
    for (size_t i = 0; i < linhas.size(); ++i) {
        r += "\\trowd\\trgaph108\\trleft0";
        for (size_t c = 1; c <= colunas; ++c)
            r += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" +
                 std::to_string(largura * static_cast<int>(c));
        r += "\n";
        for (size_t c = 0; c < colunas; ++c) {
            const std::string t = c < linhas[i].size() ? inline_(linhas[i][c]) : "";
            r += "\\pard\\intbl\\sa0 " + (i == 0 ? "{\\b " + t + "}" : t) + "\\cell\n";
        }
        r += "\\row\n";
    }
    // \pard drops the in-table state, so the text after the table is a normal paragraph with
    // spacing below.
    r += "\\pard\\sa120\\par\n";
    return r;
}

std::string converte(const std::string& md, const fs::path& pasta) {
    std::vector<std::string> linhas;
    {
        std::stringstream ss(md);
        for (std::string l; std::getline(ss, l);) {
            // A trailing \r is dropped so that files with CRLF line ends parse the same.
            if (!l.empty() && l.back() == '\r') l.pop_back();
            linhas.push_back(l);
        }
    }
    // Code page 1252, font 0 sans for text and font 1 mono for the code that inline_ sets, A4
    // paper in twips and 11-point text.
    std::string r =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Sans;}{\\f1\\fmodern\\fcharset0 Liberation "
        "Mono;}}\n"
        "{\\info{\\title Manual do Tarvello}}\n"
        "\\paperw11906\\paperh16838\\margl1273\\margr1273\\margt1134\\margb1134\n"
        "\\f0\\fs22\\sa120\n";
    std::string paragrafo;
    // Consecutive text lines gather in paragrafo; fecha emits them as one paragraph when not blank
    // and empties it. Every other kind of block calls it first, so pending text comes out before
    // that block.
    auto fecha = [&] {
        if (!apara(paragrafo).empty())
            r += "{\\pard\\sa120 " + inline_(apara(paragrafo)) + "\\par}\n";
        paragrafo.clear();
    };
    for (size_t i = 0; i < linhas.size(); ++i) {
        const std::string l = linhas[i];
        const std::string a = apara(l);
        if (a.empty()) {
            fecha();
            continue;
        }
        // The count of leading # is the level: level 1 gets 20 points and no space above, level 2
        // gets 16, deeper levels 13. \keepn keeps each heading with the paragraph after it.
        if (comeca(a, "#")) {
            fecha();
            size_t n = a.find_first_not_of('#');
            const int nivel = static_cast<int>(n);
            const int tamanho = nivel == 1 ? 40 : nivel == 2 ? 32 : 26;
            r += std::string("{\\pard\\keepn\\sb") + (nivel == 1 ? "0" : "280") + "\\sa120\\b\\fs" +
                 std::to_string(tamanho) + " " + inline_(apara(a.substr(n))) + "\\par}\n";
            continue;
        }
        // For ![caption](file), the file path is relative to the manual's folder, and the picture
        // is followed by its caption, centred, in 10-point italics. When the closing ")" is
        // missing the whole line is dropped.
        if (comeca(a, "![")) {
            fecha();
            const size_t f = a.find("](");
            const size_t g = f == std::string::npos ? f : a.find(')', f);
            if (g != std::string::npos) {
                r += figura(pasta / a.substr(f + 2, g - f - 2));
                r += "{\\pard\\qc\\i\\fs20 " + inline_(a.substr(2, f - 2)) + "\\par}\n";
            }
            continue;
        }
        // Takes every following line that starts with "|", skipping the separator row. i is
        // stepped back one, so the outer loop's ++i lands on the first line after the table.
        if (comeca(a, "|")) {
            fecha();
            std::vector<std::vector<std::string>> t;
            for (; i < linhas.size() && comeca(apara(linhas[i]), "|"); ++i)
                if (!separadorTabela(linhas[i])) t.push_back(celulas(linhas[i]));
            --i;
            r += tabela(t);
            continue;
        }
        const bool marcador = comeca(a, "- ") || comeca(a, "* ");
        // A numbered item is one to three digits followed by ". ": "12. Texto" has ponto 2, where
        // the first non-digit also sits. "Sr. Silva" fails, as its first non-digit is at 0.
        size_t ponto = a.find(". ");
        const bool numerado = ponto != std::string::npos && ponto > 0 && ponto < 4 &&
                              a.find_first_not_of("0123456789") == ponto;
        if (marcador || numerado) {
            fecha();
            std::string item = marcador ? a.substr(2) : a.substr(ponto + 2);
            // Continuation lines are indented under the item.
            while (i + 1 < linhas.size() && comeca(linhas[i + 1], "  ") &&
                   !apara(linhas[i + 1]).empty())
                item += " " + apara(linhas[++i]);
            // Bullets use the RTF \bullet symbol, and numbered items keep their own label, such as
            // "12.". The hanging indent puts the label at 360 twips and the text at 720.
            const std::string rotulo = marcador ? "\\bullet" : escaparTexto(a.substr(0, ponto + 1));
            r += "{\\pard\\fi-360\\li720\\sa60 " + rotulo + "\\tab " + inline_(item) + "\\par}\n";
            continue;
        }
        // Any other line joins the paragraph after a space, so single line breaks inside a
        // paragraph become spaces.
        paragrafo += " " + a;
    }
    // Text still pending at the end is flushed before the document's closing brace.
    fecha();
    r += "}\n";
    return r;
}

// Emits the RTF as adjacent string literals of at most 100 characters each, breaking after each
// newline, with backslashes and quotes escaped. sizeof minus one leaves out the final NUL, so the
// view covers exactly the RTF.
std::string fonteCpp(const std::string& rtf) {
    std::string r =
        "// Generated at build time from docs/manual.md by tarvello-manualrtf: edit the manual, "
        "not this.\n"
        "#include \"database/manual.h\"\n\nnamespace tarvello {\n\nstd::string_view "
        "textomanualrtf() {\n"
        "    static const char kTexto[] =\n";
    size_t i = 0;
    while (i < rtf.size()) {
        r += "        \"";
        for (size_t k = 0; k < 100 && i < rtf.size(); ++k, ++i) {
            const char c = rtf[i];
            if (c == '\\' || c == '"') {
                r += '\\';
                r += c;
            } else if (c == '\n') {
                r += "\\n";
                // break skips the for loop's own ++i, so the newline is stepped over here.
                ++i;
                break;
            } else {
                r += c;
            }
        }
        r += "\"\n";
    }
    // The trailing empty literal keeps the initializer valid even when the RTF is empty.
    r += "        \"\";\n    return {kTexto, sizeof kTexto - 1};\n}\n\n}  // namespace tarvello\n";
    return r;
}

// Writes to p plus ".tmp" and then renames it over p, so p is touched only once the whole text has
// been written.
bool grava(const fs::path& p, const std::string& s) {
    std::error_code ec;
    // The error from create_directories is not checked here; a missing folder shows up when the
    // write fails.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary);
        if (!f.write(s.data(), static_cast<std::streamsize>(s.size()))) return false;
    }
    fs::rename(tmp, p, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 for wrong usage, 1 for a file that cannot be read or written.
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s MANUAL.md SAIDA.rtf SAIDA.cpp\n", argv[0]);
        return 2;
    }
    const fs::path md = argv[1];
    std::ifstream f(md, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "erro: não foi possível ler %s\n", argv[1]);
        return 1;
    }
    const std::string texto{std::istreambuf_iterator<char>(f), {}};
    // Picture paths in the manual are resolved against the manual's own folder.
    const std::string rtf = converte(texto, md.parent_path());
    // The RTF is written first; by short-circuit the C++ source is not attempted when that fails.
    if (!grava(argv[2], rtf) || !grava(argv[3], fonteCpp(rtf))) {
        std::fprintf(stderr, "erro: não foi possível gravar %s ou %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
