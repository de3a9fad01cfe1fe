/*
 * Finds crest files under a game root, decodes GIF and BMP bytes into TImagem pixels, and encodes
 * palette images back into GIF bytes. A lookup tries <nome>.gif, then <nome>.bmp, in one folder,
 * and falls back to the club folder's nullescudo.gif. carregaimagem caps the file size, reads the
 * file and picks a decoder by signature. carregacomreserva retries with the default crest when an
 * own crest fails to decode. conferescudos runs the same lookups for every club and national team
 * of a Mundo and reports crests that exist but do not decode. GIF goes through giflib with
 * in-memory callbacks, and BMP is parsed by hand.
 */
#include "database/escudos.h"

#include <set>

#include "model/mundo.h"
#include "model/tipos.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "model/texto.h"

namespace tarvello {
namespace fs = std::filesystem;

namespace {

// Rejects the empty name, "." and "..", and any name holding '/', '\\' or NUL. The view is built
// with length 3 so that the NUL is part of the searched set; a plain C string would end before it.
bool nomeseguro(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    return n.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Uses the error_code overload, so a missing path or a failed status check gives false instead of
// throwing.
bool existe(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<fs::path> procura(const fs::path& pasta, const fs::path& padrao,
                                std::string_view nome) {
    const std::string n = cp1252paraUtf8(nome);
    if (nomeseguro(n)) {
        for (const char* ext : {".gif", ".bmp"}) {
            fs::path p = pasta / (n + ext);
            if (existe(p)) return p;
        }
    }
    if (existe(padrao)) return padrao;
    return std::nullopt;
}

// ---- GIF ----

struct LeituraMemoria {
    // Read cursor over the input. pos never passes dados.size(), because lememoria advances it by
    // at most what is left.
    std::span<const uint8_t> dados;
    size_t pos = 0;
};

// giflib read callback: copies min(left, n) bytes. With 10 bytes and pos 8, a request for 5 copies
// 2, and the next request copies 0. That short count is how the end of the data reaches the
// decoder.
int lememoria(GifFileType* gif, GifByteType* destino, int n) {
    auto* l = static_cast<LeituraMemoria*>(gif->UserData);
    if (n <= 0) return 0;
    const size_t resto = l->dados.size() - l->pos;
    const size_t k = std::min<size_t>(resto, static_cast<size_t>(n));
    std::memcpy(destino, l->dados.data() + l->pos, k);
    l->pos += k;
    return static_cast<int>(k);
}

// Closes the decoder on every return after a successful DGifOpen. The close error code is ignored.
struct FechaGif {
    GifFileType* g;
    ~FechaGif() {
        int e = 0;
        if (g) DGifCloseFile(g, &e);
    }
};

// giflib write callback: appends to the vector passed to EGifOpen as UserData and reports all n
// bytes as written.
int escrevememoria(GifFileType* gif, const GifByteType* dados, int n) {
    auto* v = static_cast<std::vector<uint8_t>*>(gif->UserData);
    v->insert(v->end(), dados, dados + n);
    return n;
}

// Sides from 1 to kLadoMaximoImagem, which bounds a canvas at 2048 × 2048 pixels before anything
// is allocated.
bool ladovalido(int v) { return v > 0 && v <= kLadoMaximoImagem; }

// ---- BMP ----

uint32_t le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Value of a bit-field mask scaled to 0..255.
uint32_t campo(uint32_t v, uint32_t mascara) {
    // An empty mask yields channel value 0, and it also keeps the bit scan below from running
    // forever.
    if (mascara == 0) return 0;
    int desloca = 0;
    while (!((mascara >> desloca) & 1)) ++desloca;
    // Shifts the mask down to its lowest set bit. m is then the channel's largest raw value.
    const uint32_t m = mascara >> desloca;
    const uint32_t x = (v >> desloca) & m;
    // Rescales to 0..255 with rounding. For mask 0x7C00, m = 31: a raw 31 gives 255 and a raw 16
    // gives (4080 + 15) / 31 = 132.
    return static_cast<uint32_t>((static_cast<uint64_t>(x) * 255 + m / 2) / m);
}

}  // namespace

std::optional<fs::path> procuraescudo(const fs::path& raiz, std::string_view nome) {
    const fs::path pasta = pastaescudos(raiz);
    return procura(pasta, pasta / "nullescudo.gif", nome);
}

std::optional<fs::path> procuraescudoselecao(const fs::path& raiz, std::string_view nome) {
    // A national team's own crest is looked up in the national-team folder, but the fallback is
    // the club folder's default crest.
    return procura(pastaselecoes(raiz), pastaescudos(raiz) / "nullescudo.gif", nome);
}

// The canvas takes the logical screen size and is drawn from the first image record only.
// Extension records before that image are scanned for a transparency index.
Lido<TImagem> decodificagif(std::span<const uint8_t> bytes) {
    Lido<TImagem> r;
    LeituraMemoria leitura{bytes, 0};
    int erro = 0;
    GifFileType* gif = DGifOpen(&leitura, lememoria, &erro);
    if (!gif) {
        r.erro = "GIF inválido";
        return r;
    }
    FechaGif fecha{gif};
    if (!ladovalido(gif->SWidth) || !ladovalido(gif->SHeight)) {
        r.erro = "GIF com dimensões inválidas";
        return r;
    }
    TImagem img;
    img.largura = gif->SWidth;
    img.altura = gif->SHeight;
    // Starts all zero: alpha 0, so any pixel the frame does not cover stays see-through.
    img.pixels.assign(static_cast<size_t>(img.largura) * img.altura, 0u);
    // -1 matches no pixel index, so nothing is transparent unless a control block sets it.
    int transparente = -1;
    for (;;) {
        GifRecordType tipo;
        if (DGifGetRecordType(gif, &tipo) == GIF_ERROR) {
            r.erro = "GIF truncado";
            return r;
        }
        if (tipo == TERMINATE_RECORD_TYPE) break;
        if (tipo == EXTENSION_RECORD_TYPE) {
            int codigo = 0;
            GifByteType* bloco = nullptr;
            if (DGifGetExtension(gif, &codigo, &bloco) == GIF_ERROR) {
                r.erro = "GIF truncado";
                return r;
            }
            // In a graphic control block, bloco[0] is the length, bit 0 of bloco[1] is the
            // transparency flag and bloco[4] the index. The length check keeps bloco[4] inside the
            // block. A later control block overrides an earlier one.
            if (codigo == GRAPHICS_EXT_FUNC_CODE && bloco && bloco[0] >= 4 && (bloco[1] & 1))
                transparente = bloco[4];
            // Drains the remaining sub-blocks so the reader stands at the next record.
            while (bloco) {
                if (DGifGetExtensionNext(gif, &bloco) == GIF_ERROR) {
                    r.erro = "GIF truncado";
                    return r;
                }
            }
            continue;
        }
        if (tipo != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR) {
            r.erro = "GIF truncado";
            return r;
        }
        const GifImageDesc& d = gif->Image;
        if (!ladovalido(d.Width) || !ladovalido(d.Height)) {
            r.erro = "GIF com dimensões inválidas";
            return r;
        }
        // A frame's local colour map takes precedence over the global one.
        const ColorMapObject* mapa = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!mapa || !mapa->Colors || mapa->ColorCount <= 0) {
            r.erro = "GIF sem paleta";
            return r;
        }
        std::vector<GifPixelType> linha(static_cast<size_t>(d.Width));
        // Interlaced frames store rows in four passes.
        std::vector<int> ordem;
        ordem.reserve(static_cast<size_t>(d.Height));
        // Interlaced rows arrive in this order. For a height of 10: rows 0 and 8, then 4, then 2
        // and 6, then 1, 3, 5, 7 and 9.
        if (d.Interlace) {
            const int inicio[] = {0, 4, 2, 1}, passo[] = {8, 8, 4, 2};
            for (int p = 0; p < 4; ++p)
                for (int y = inicio[p]; y < d.Height; y += passo[p]) ordem.push_back(y);
        } else {
            for (int y = 0; y < d.Height; ++y) ordem.push_back(y);
        }
        for (int y : ordem) {
            // Every line is read, even one that falls off the canvas, because the stream must
            // advance line by line.
            if (DGifGetLine(gif, linha.data(), d.Width) == GIF_ERROR) {
                r.erro = "GIF truncado";
                return r;
            }
            const int yy = d.Top + y;
            // The frame sits at Left/Top on the canvas and is clipped to it.
            if (yy < 0 || yy >= img.altura) continue;
            for (int x = 0; x < d.Width; ++x) {
                const int xx = d.Left + x;
                if (xx < 0 || xx >= img.largura) continue;
                const int i = linha[static_cast<size_t>(x)];
                // Transparent pixels and indices past the palette leave the canvas pixel at 0.
                if (i == transparente || i >= mapa->ColorCount) continue;
                const GifColorType c = mapa->Colors[i];
                img.pixels[static_cast<size_t>(yy) * img.largura + xx] =
                    0xFF000000u | (uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue;
            }
        }
        break;  // crests show the first frame only
    }
    r.valor = std::move(img);
    return r;
}

// Hand-parsed Windows BMP: 12-byte core or 40+ byte headers, 1/4/8-bit palettes, 16/24/32-bit
// pixels, uncompressed or with bit fields. Every read is bounded by the size checks before it.
Lido<TImagem> decodificabmp(std::span<const uint8_t> b) {
    Lido<TImagem> r;
    const size_t n = b.size();
    // 26 bytes cover the 14-byte file header plus the core header up to its bit-count field.
    if (n < 26 || b[0] != 'B' || b[1] != 'M') {
        r.erro = "BMP inválido";
        return r;
    }
    const uint32_t inicio = le32(&b[10]);
    const uint32_t tamcab = le32(&b[14]);
    // The 14ull addition cannot wrap for a huge header size. Header-size bounds checks later rely
    // on 14 + tamcab ≤ n.
    if (tamcab < 12 || 14ull + tamcab > n) {
        r.erro = "BMP inválido";
        return r;
    }
    int64_t largura, altura;
    uint32_t bits, compressao = 0, usadas = 0;
    // The 12-byte core header holds 16-bit width and height fields.
    if (tamcab == 12) {
        largura = le16(&b[18]);
        altura = static_cast<int16_t>(le16(&b[20]));
        bits = le16(&b[24]);
    } else {
        // Fields are read up to b[46..49]. A 40-byte header ends at byte 54, which the check above
        // already placed inside the file.
        if (tamcab < 40) {
            r.erro = "BMP inválido";
            return r;
        }
        largura = static_cast<int32_t>(le32(&b[18]));
        altura = static_cast<int32_t>(le32(&b[22]));
        bits = le16(&b[28]);
        compressao = le32(&b[30]);
        usadas = le32(&b[46]);
    }
    // A negative height marks rows stored top-down. Otherwise the first stored row is the bottom
    // one.
    const bool descendo = altura < 0;
    if (descendo) altura = -altura;
    // Clamping to 1 << 30 before the int cast keeps a large 64-bit value from wrapping into the
    // valid range. Zero and negative widths fail.
    if (!ladovalido(static_cast<int>(std::min<int64_t>(largura, 1 << 30))) ||
        !ladovalido(static_cast<int>(std::min<int64_t>(altura, 1 << 30)))) {
        r.erro = "BMP com dimensões inválidas";
        return r;
    }
    // The default masks are 8-8-8 for 32 bits and 5-5-5 for 16 bits.
    uint32_t mr = 0x00FF0000, mg = 0x0000FF00, mb = 0x000000FF;
    if (bits == 16) mr = 0x7C00, mg = 0x03E0, mb = 0x001F;
    // Masks are read at bytes 54..65 whatever the header size, so the check asks for 66 bytes.
    if (compressao == 3) {  // bit fields, after a 40-byte header or inside a larger one
        if (14ull + 40 + 12 > n) {
            r.erro = "BMP inválido";
            return r;
        }
        mr = le32(&b[54]);
        mg = le32(&b[58]);
        mb = le32(&b[62]);
    } else if (compressao != 0) {
        r.erro = "BMP comprimido não suportado";
        return r;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        r.erro = "BMP com profundidade de cor não suportada";
        return r;
    }
    if (compressao == 3 && bits != 16 && bits != 32) {
        r.erro = "BMP inválido";
        return r;
    }
    // Palette for 1, 4 and 8 bits: after the header, 3 bytes per entry in the old format, else 4.
    std::vector<uint32_t> paleta;
    if (bits <= 8) {
        const uint32_t maximo = 1u << bits;
        // The entry count is usadas when it lies in 1..2^bits, else 2^bits. Entries past the file
        // end are dropped, and pixel indices past the kept entries become opaque black.
        const uint32_t cores = (usadas == 0 || usadas > maximo) ? maximo : usadas;
        const size_t passo = tamcab == 12 ? 3 : 4;
        const size_t base = 14 + tamcab;
        for (uint32_t i = 0; i < cores; ++i) {
            const size_t at = base + i * passo;
            if (at + 3 > n) break;
            paleta.push_back(0xFF000000u | (uint32_t{b[at + 2]} << 16) |
                             (uint32_t{b[at + 1]} << 8) | b[at]);
        }
        if (paleta.empty()) {
            r.erro = "BMP sem paleta";
            return r;
        }
    }
    // Rows are padded to 4 bytes. A width of 5 at 24 bits gives (120 + 31) / 32 = 4 words, so 16
    // bytes.
    const uint64_t passolinha = ((static_cast<uint64_t>(largura) * bits + 31) / 32) * 4;
    // The whole pixel area must fit after the data offset, so no row read below leaves the buffer.
    if (inicio > n || passolinha * static_cast<uint64_t>(altura) > n - inicio) {
        r.erro = "BMP truncado";
        return r;
    }
    TImagem img;
    img.largura = static_cast<int>(largura);
    img.altura = static_cast<int>(altura);
    img.pixels.resize(static_cast<size_t>(img.largura) * img.altura);
    for (int y = 0; y < img.altura; ++y) {
        const uint8_t* linha = b.data() + inicio + passolinha * static_cast<uint64_t>(y);
        // Bottom-up files are flipped so that TImagem rows run from the top.
        const int destino = descendo ? y : img.altura - 1 - y;
        uint32_t* saida = img.pixels.data() + static_cast<size_t>(destino) * img.largura;
        for (int x = 0; x < img.largura; ++x) {
            uint32_t cor;
            if (bits <= 8) {
                const uint32_t bitpos = static_cast<uint32_t>(x) * bits;
                const uint32_t byte = linha[bitpos / 8];
                // Indices are packed from the high bit down. At 4 bits, x = 3 gives bitpos 12, so
                // byte 1 with a shift of 0: its low nibble.
                const uint32_t i = (byte >> (8 - bits - bitpos % 8)) & ((1u << bits) - 1);
                cor = i < paleta.size() ? paleta[i] : 0xFF000000u;
            } else if (bits == 24) {
                const uint8_t* p = linha + x * 3;
                cor = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
            } else {
                // 16- and 32-bit pixels are read little-endian and each channel is scaled through
                // its mask. Alpha is always forced opaque.
                const uint32_t v = bits == 16 ? le16(linha + x * 2) : le32(linha + x * 4);
                cor = 0xFF000000u | (campo(v, mr) << 16) | (campo(v, mg) << 8) | campo(v, mb);
            }
            saida[x] = cor;
        }
    }
    r.valor = std::move(img);
    return r;
}

Lido<TImagem> decodificaimagem(std::span<const uint8_t> bytes) {
    // "GIF8" matches both GIF87a and GIF89a signatures.
    if (bytes.size() >= 6 && std::memcmp(bytes.data(), "GIF8", 4) == 0) return decodificagif(bytes);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return decodificabmp(bytes);
    return {std::nullopt, "formato de imagem desconhecido"};
}

// The file is checked before reading: it must be a regular file of at most
// kTamanhoMaximoArquivoImagem bytes. Decode errors get the file name appended.
Lido<TImagem> carregaimagem(const fs::path& arquivo) {
    std::error_code ec;
    const auto tamanho = fs::file_size(arquivo, ec);
    if (ec || !fs::is_regular_file(arquivo, ec))
        return {std::nullopt, "Imagem não encontrada: " + arquivo.filename().string()};
    if (tamanho > kTamanhoMaximoArquivoImagem)
        return {std::nullopt, "Imagem grande demais: " + arquivo.filename().string()};
    auto bytes = learquivo(arquivo, static_cast<size_t>(tamanho));
    if (!bytes) return {std::nullopt, bytes.erro};
    auto r = decodificaimagem(*bytes);
    if (!r) r.erro += " (" + arquivo.filename().string() + ")";
    return r;
}

namespace {

// The picture of a lookup; a damaged own crest gives way to the default one, as a missing one does.
TImagem carregacomreserva(const std::optional<fs::path>& p, const fs::path& padrao) {
    // When the lookup found nothing, not even the default, the result is an empty image.
    if (!p) return {};
    if (auto img = carregaimagem(*p)) return std::move(*img);
    // When the failing file is the default itself, or the default is missing, no retry is made and
    // an empty image is returned.
    if (*p == padrao || !existe(padrao)) return {};
    auto img = carregaimagem(padrao);
    return img ? std::move(*img) : TImagem{};
}

// Must name the same file as the literal used in procuraescudo and procuraescudoselecao.
fs::path escudopadrao(const fs::path& raiz) { return pastaescudos(raiz) / "nullescudo.gif"; }

}  // namespace

TImagem carregaescudo(const fs::path& raiz, std::string_view nome) {
    return carregacomreserva(procuraescudo(raiz, nome), escudopadrao(raiz));
}

TImagem carregaescudoselecao(const fs::path& raiz, std::string_view nome) {
    return carregacomreserva(procuraescudoselecao(raiz, nome), escudopadrao(raiz));
}

std::vector<std::string> conferescudos(const fs::path& raiz, const Mundo& m) {
    std::vector<std::string> avisos;
    // Each path is decoded and reported once. A crest shared by several owners is named after the
    // first one checked.
    std::set<fs::path> vistos;
    const fs::path padrao = escudopadrao(raiz);
    auto confere = [&](const std::optional<fs::path>& p, const std::string& pasta,
                       const std::string& dono) {
        if (!p || !vistos.insert(*p).second) return;
        const auto img = carregaimagem(*p);
        if (img) return;
        const std::string arquivo = pasta + p->filename().string();
        // A broken default crest affects every team without an own crest, so it gets its own
        // notice.
        if (*p == padrao)
            avisos.push_back("Escudo padrão danificado: " + arquivo + " (" + img.erro +
                             "): times sem escudo próprio aparecem sem escudo");
        else
            avisos.push_back("Escudo danificado: " + arquivo + " (" + img.erro + "): " + dono +
                             " aparece com o escudo padrão");
    };
    for (const TTime& t : m.times)
        confere(procuraescudo(raiz, t.escudo.bruto()), "teams/escudos/", t.nome.utf8());
    for (const TSelecao& s : m.selecoes) {
        // National teams with no crest name are not checked.
        if (s.escudo.vazio()) continue;
        const auto p = procuraescudoselecao(raiz, s.escudo.bruto());
        // The folder label follows where the lookup landed: the national-team folder for an own
        // crest, otherwise the club folder's default.
        const bool propria = p && p->parent_path() == pastaselecoes(raiz);
        confere(p, propria ? "teams/selecoes/" : "teams/escudos/",
                "a seleção de " + std::string(nomepais(s.pais)));
    }
    return avisos;
}

Lido<std::vector<uint8_t>> codificagif(int largura, int altura, const std::vector<uint32_t>& paleta,
                                       const std::vector<uint8_t>& indices, int transparente) {
    Lido<std::vector<uint8_t>> r;
    if (!ladovalido(largura) || !ladovalido(altura) || paleta.empty() || paleta.size() > 256 ||
        indices.size() != static_cast<size_t>(largura) * altura) {
        r.erro = "imagem inválida para GIF";
        return r;
    }
    // Every index must fall below paleta.size(), so no pixel points at a padding colour.
    for (uint8_t i : indices)
        if (i >= paleta.size()) {
            r.erro = "índice de cor fora da paleta";
            return r;
        }
    // giflib colour maps have a power-of-two size of at least 2. A palette of 5 gives 8, and
    // entries past the palette are black.
    int potencia = 2;
    while (potencia < static_cast<int>(paleta.size())) potencia *= 2;
    ColorMapObject* mapa = GifMakeMapObject(potencia, nullptr);
    if (!mapa) {
        r.erro = "sem memória";
        return r;
    }
    for (int i = 0; i < potencia; ++i) {
        const uint32_t c = i < static_cast<int>(paleta.size()) ? paleta[static_cast<size_t>(i)] : 0;
        mapa->Colors[i] =
            GifColorType{static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                         static_cast<GifByteType>(c)};
    }
    std::vector<uint8_t> saida;
    int erro = 0;
    GifFileType* gif = EGifOpen(&saida, escrevememoria, &erro);
    if (!gif) {
        GifFreeMapObject(mapa);
        r.erro = "falha ao iniciar o GIF";
        return r;
    }
    // Transparency is written only for an index inside the palette. -1 or an out-of-range value
    // means none.
    const bool comtransparencia =
        transparente >= 0 && transparente < static_cast<int>(paleta.size());
    // Selects GIF89a only when the graphic control extension will be written.
    EGifSetGifVersion(gif, comtransparencia);
    bool ok = EGifPutScreenDesc(gif, largura, altura, 8, 0, mapa) != GIF_ERROR;
    if (ok && comtransparencia) {
        // The packed byte 0x01 sets the transparency flag with a delay of 0, followed by the
        // transparent index.
        const GifByteType controle[4] = {0x01, 0, 0, static_cast<GifByteType>(transparente)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, controle) != GIF_ERROR;
    }
    // One full-size, non-interlaced frame with no local colour map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, largura, altura, false, nullptr) != GIF_ERROR;
    std::vector<GifPixelType> linha(static_cast<size_t>(largura));
    for (int y = 0; ok && y < altura; ++y) {
        std::copy_n(indices.begin() + static_cast<ptrdiff_t>(y) * largura, largura, linha.begin());
        ok = EGifPutLine(gif, linha.data(), largura) != GIF_ERROR;
    }
    // Close runs even after a failure, so the encoder is always released and its final bytes are
    // flushed to saida.
    if (EGifCloseFile(gif, &erro) == GIF_ERROR) ok = false;
    GifFreeMapObject(mapa);
    if (!ok) {
        r.erro = "falha ao codificar o GIF";
        return r;
    }
    r.valor = std::move(saida);
    return r;
}

}  // namespace tarvello
