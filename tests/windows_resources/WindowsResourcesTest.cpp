// Reads the resources of vendaro.exe back and checks the application icon, the version block
// and the manifest field by field: once from the compiled resource file (.res), once from the
// linked executable itself, as Windows and its shell find them.
//
// A .res file is a sequence of entries, each a header followed by the resource's bytes, both
// padded to 4 bytes. The header: data size, header size (both 32-bit), type and name (each
// either 0xFFFF and a 16-bit number, or a NUL-terminated UTF-16 string), padding to 4, data
// version (32), memory flags (16), language (16), version (32), characteristics (32).
// All numbers are little-endian.

#include "BuildSettings.h"
#include "Utf16.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t RtIcon = 3;
constexpr std::uint16_t RtGroupIcon = 14;
constexpr std::uint16_t RtVersion = 16;
constexpr std::uint16_t RtManifest = 24;
constexpr std::uint16_t LangRussian = 1049;
constexpr std::uint16_t LangNeutral = 0;

std::string Utf8(const std::u16string& text) {
    return vendaro::utf16::ToUtf8(text);
}

// Bounds-checked little-endian reading of a byte range.
class ByteReader {
public:
    ByteReader(const Bytes& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), pos_(begin), end_(end) {
        if (end > bytes.size() || begin > end)
            throw std::runtime_error("range outside the data");
    }

    std::size_t Pos() const { return pos_; }
    std::size_t End() const { return end_; }
    bool AtEnd() const { return pos_ >= end_; }

    std::uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }
    std::uint16_t U16() {
        const auto low = U8();
        const auto high = U8();
        return static_cast<std::uint16_t>(low | (high << 8));
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        const std::uint32_t high = U16();
        return low | (high << 16);
    }
    std::u16string Utf16z() {
        std::u16string text;
        for (char16_t unit = U16(); unit != 0; unit = U16())
            text.push_back(unit);
        return text;
    }
    Bytes Take(std::size_t count) {
        Need(count);
        Bytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
        pos_ += count;
        return out;
    }
    // Padding to the next multiple of 4 counted from the start of the whole data; may end at End().
    void Align4() { pos_ = std::min(end_, (pos_ + 3) & ~std::size_t{3}); }
    void Seek(std::size_t pos) {
        if (pos > end_)
            throw std::runtime_error("seek past the end");
        pos_ = pos;
    }

private:
    void Need(std::size_t count) const {
        if (end_ - pos_ < count)
            throw std::runtime_error("data ends early");
    }
    const Bytes& bytes_;
    std::size_t pos_;
    std::size_t end_;
};

// A resource type or name: a number, or else a string.
struct ResId {
    std::optional<std::uint16_t> number;
    std::u16string text;

    std::string Show() const { return number ? std::to_string(*number) : Utf8(text); }
};

ResId ReadResId(ByteReader& in) {
    const std::uint16_t first = in.U16();
    if (first == 0xFFFF)
        return {in.U16(), {}};
    std::u16string text;
    for (char16_t unit = first; unit != 0; unit = in.U16())
        text.push_back(unit);
    return {std::nullopt, text};
}

struct Resource {
    ResId type;
    ResId name;
    std::uint16_t language = 0;
    Bytes data;

    std::string Describe() const {
        return type.Show() + "/" + name.Show() + "/" + std::to_string(language);
    }
};

std::vector<Resource> ReadResFile(const Bytes& bytes) {
    std::vector<Resource> resources;
    ByteReader in(bytes, 0, bytes.size());
    while (!in.AtEnd()) {
        const std::size_t start = in.Pos();
        const std::uint32_t dataSize = in.U32();
        const std::uint32_t headerSize = in.U32();
        Resource res;
        res.type = ReadResId(in);
        res.name = ReadResId(in);
        in.Align4();
        in.U32(); // data version
        in.U16(); // memory flags
        res.language = in.U16();
        in.U32(); // version
        in.U32(); // characteristics
        if (in.Pos() - start != headerSize)
            throw std::runtime_error("header size does not match its fields");
        res.data = in.Take(dataSize);
        in.Align4();
        // The file opens with an empty entry (type 0, name 0, no data) that only marks the format.
        const bool marker = dataSize == 0 && res.type.number == std::uint16_t{0} &&
                            res.name.number == std::uint16_t{0};
        if (!marker)
            resources.push_back(std::move(res));
    }
    return resources;
}

// The resources of a linked PE executable. The optional header's third data directory gives
// the resource tree's address; the tree has three levels (type, name, language) of
// directories: a 16-byte head with the counts of named and numbered entries, then 8-byte
// entries (name or number; offset of a subdirectory when the high bit is set, else of a data
// entry). Names are a 16-bit length and UTF-16 units. Offsets inside the tree count from its
// start; a data entry holds the data's virtual address and size.
std::vector<Resource> ReadPeResources(const Bytes& bytes) {
    ByteReader dos(bytes, 0, bytes.size());
    if (dos.U16() != 0x5A4D)
        throw std::runtime_error("no MZ header");
    dos.Seek(0x3C);
    const std::uint32_t peOffset = dos.U32();
    ByteReader pe(bytes, peOffset, bytes.size());
    if (pe.U32() != 0x00004550)
        throw std::runtime_error("no PE signature");
    pe.U16(); // machine
    const std::uint16_t sectionCount = pe.U16();
    pe.U32(); // time stamp
    pe.U32(); // symbol table
    pe.U32(); // symbol count
    const std::uint16_t optionalSize = pe.U16();
    pe.U16(); // characteristics
    const std::size_t optional = pe.Pos();
    const std::uint16_t magic = pe.U16();
    if (magic != 0x20B)
        throw std::runtime_error("not a 64-bit (PE32+) executable");
    // PE32+: the data directories start 112 bytes into the optional header; resources are the
    // third (after exports and imports).
    pe.Seek(optional + 108);
    if (pe.U32() < 3)
        throw std::runtime_error("no resource directory");
    pe.Seek(optional + 112 + 2 * 8);
    const std::uint32_t treeAddress = pe.U32();
    if (treeAddress == 0)
        throw std::runtime_error("the executable has no resources");

    struct Section {
        std::uint32_t address, size, fileOffset;
    };
    std::vector<Section> sections;
    pe.Seek(optional + optionalSize);
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const std::size_t start = pe.Pos();
        pe.Take(8); // name
        const std::uint32_t virtualSize = pe.U32();
        const std::uint32_t address = pe.U32();
        const std::uint32_t rawSize = pe.U32();
        const std::uint32_t fileOffset = pe.U32();
        sections.push_back({address, std::min(virtualSize, rawSize), fileOffset});
        pe.Seek(start + 40);
    }
    auto fileOffsetOf = [&](std::uint32_t address, std::uint32_t size) -> std::size_t {
        for (const auto& section : sections)
            if (address >= section.address && address - section.address <= section.size &&
                section.size - (address - section.address) >= size)
                return std::size_t{section.fileOffset} + (address - section.address);
        throw std::runtime_error("address outside every section");
    };
    const std::size_t tree = fileOffsetOf(treeAddress, 16);

    auto readName = [&](std::uint32_t field) -> ResId {
        if ((field & 0x80000000u) == 0)
            return {static_cast<std::uint16_t>(field), {}};
        ByteReader in(bytes, tree + (field & 0x7FFFFFFFu), bytes.size());
        std::u16string text;
        for (std::uint16_t length = in.U16(); length > 0; --length)
            text.push_back(static_cast<char16_t>(in.U16()));
        return {std::nullopt, text};
    };
    // The entries of one directory: (name, offset field).
    auto readDirectory = [&](std::uint32_t offset) {
        ByteReader in(bytes, tree + offset, bytes.size());
        in.Take(12); // characteristics, time stamp, version
        const std::size_t count = std::size_t{in.U16()} + in.U16();
        std::vector<std::pair<ResId, std::uint32_t>> entries;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t name = in.U32();
            const std::uint32_t target = in.U32();
            entries.emplace_back(readName(name), target);
        }
        return entries;
    };
    auto subdirectory = [](std::uint32_t target) {
        if ((target & 0x80000000u) == 0)
            throw std::runtime_error("data where a directory belongs");
        return target & 0x7FFFFFFFu;
    };

    std::vector<Resource> resources;
    for (const auto& [type, typeTarget] : readDirectory(0))
        for (const auto& [name, nameTarget] : readDirectory(subdirectory(typeTarget)))
            for (const auto& [language, dataTarget] : readDirectory(subdirectory(nameTarget))) {
                if ((dataTarget & 0x80000000u) != 0 || !language.number)
                    throw std::runtime_error("a fourth level in the resource tree");
                ByteReader entry(bytes, tree + dataTarget, bytes.size());
                const std::uint32_t address = entry.U32();
                const std::uint32_t size = entry.U32();
                ByteReader data(bytes, fileOffsetOf(address, size), bytes.size());
                resources.push_back({type, name, *language.number, data.Take(size)});
            }
    return resources;
}

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// One node of the version block: length, value length, type (1 text, 0 binary), key, value,
// children; every part starts on a 4-byte boundary.
struct VersionNode {
    std::string key;
    std::uint16_t type = 0;
    Bytes value;
    std::vector<VersionNode> children;

    // A text value: UTF-16 units up to the terminating NUL.
    std::string Text() const {
        std::u16string text;
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const auto unit = static_cast<char16_t>(value[i] | (value[i + 1] << 8));
            if (unit == 0)
                break;
            text.push_back(unit);
        }
        return Utf8(text);
    }
    std::vector<std::string> ChildKeys() const {
        std::vector<std::string> keys;
        for (const auto& child : children)
            keys.push_back(child.key);
        return keys;
    }
};

VersionNode ReadVersionNode(ByteReader& in) {
    const std::size_t start = in.Pos();
    const std::uint16_t length = in.U16();
    const std::uint16_t valueLength = in.U16();
    VersionNode node;
    node.type = in.U16();
    if (start + length > in.End() || length < 6)
        throw std::runtime_error("version node overruns its parent");
    node.key = Utf8(in.Utf16z());
    in.Align4();
    node.value = in.Take(node.type == 1 ? std::size_t{valueLength} * 2 : valueLength);
    // The node's length leaves out the padding after its last part.
    const std::size_t end = start + length;
    if (in.Pos() < end)
        in.Align4();
    while (in.Pos() < end) {
        node.children.push_back(ReadVersionNode(in));
        if (in.Pos() < end)
            in.Align4();
    }
    if (in.Pos() > end)
        throw std::runtime_error("node " + node.key + " overruns its length");
    in.Seek(end);
    return node;
}

std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
    ByteReader in(bytes, offset, bytes.size());
    return in.U32();
}

// Where the resources are read from.
enum class Source { ResFile, LinkedExe };

std::string SourceName(Source source) {
    return source == Source::ResFile ? "ResFile" : "LinkedExe";
}
std::string TestNameOf(const ::testing::TestParamInfo<Source>& info) {
    return SourceName(info.param);
}
void PrintTo(Source source, std::ostream* out) {
    *out << SourceName(source);
}

class WindowsResources : public ::testing::TestWithParam<Source> {
protected:
    void SetUp() override {
        if (GetParam() == Source::ResFile) {
            if (std::string(VENDARO_RES_FILE).empty())
                GTEST_SKIP() << "x86_64-w64-mingw32-windres (Debian package "
                                "binutils-mingw-w64-x86-64) or cpp was not found when the build "
                                "was configured";
            resources_ = ReadResFile(ReadFileBytes(VENDARO_RES_FILE));
        } else {
            if (std::string(VENDARO_EXE_FILE).empty())
                GTEST_SKIP() << VENDARO_EXE_MISSING;
            resources_ = ReadPeResources(ReadFileBytes(VENDARO_EXE_FILE));
        }
    }

    const Resource& Find(std::uint16_t type, const ResId& name) const {
        const auto it =
            std::find_if(resources_.begin(), resources_.end(), [&](const Resource& res) {
                return res.type.number == type && res.name.number == name.number &&
                       res.name.text == name.text;
            });
        if (it == resources_.end())
            throw std::runtime_error("no resource " + std::to_string(type) + "/" + name.Show());
        return *it;
    }

    VersionNode VersionBlock() const {
        const Resource& version = Find(RtVersion, {1, {}});
        ByteReader in(version.data, 0, version.data.size());
        VersionNode root = ReadVersionNode(in);
        if (!in.AtEnd())
            throw std::runtime_error("bytes after the version block");
        return root;
    }

    std::vector<Resource> resources_;
};

TEST_P(WindowsResources, HoldsOneIconOneVersionBlockAndOneManifest) {
    // Types: 3 icon image, 14 icon group, 16 version, 24 manifest; then name and language.
    // The executable also carries the windows' pictures and glyphs, of other types.
    const std::set<std::uint16_t> programTypes = {RtIcon, RtGroupIcon, RtVersion, RtManifest};
    std::multiset<std::string> found;
    for (const auto& res : resources_)
        if (GetParam() == Source::ResFile ||
            (res.type.number && programTypes.count(*res.type.number)))
            found.insert(res.Describe());
    const std::multiset<std::string> expected = {"3/1/1049", "14/MAINICON/1049", "16/1/1049",
                                                 "24/1/0"};
    EXPECT_EQ(found, expected);
}

TEST_P(WindowsResources, MainIconIsOne32x32ImageIn256ColoursWithAMask) {
    const Resource& group = Find(RtGroupIcon, {std::nullopt, u"MAINICON"});
    EXPECT_EQ(group.language, LangRussian);

    ByteReader dir(group.data, 0, group.data.size());
    EXPECT_EQ(dir.U16(), 0) << "reserved";
    EXPECT_EQ(dir.U16(), 1) << "resource kind: icon";
    ASSERT_EQ(dir.U16(), 1) << "images in the group";
    EXPECT_EQ(dir.U8(), 32) << "width";
    EXPECT_EQ(dir.U8(), 32) << "height";
    EXPECT_EQ(dir.U8(), 0) << "colour count (0 stands for 256)";
    dir.U8(); // reserved
    EXPECT_EQ(dir.U16(), 1) << "planes";
    EXPECT_EQ(dir.U16(), 8) << "bits per pixel";
    const std::uint32_t imageSize = dir.U32();
    const std::uint16_t imageId = dir.U16();
    EXPECT_TRUE(dir.AtEnd());

    const Resource& image = Find(RtIcon, {imageId, {}});
    EXPECT_EQ(image.language, LangRussian);
    ASSERT_EQ(image.data.size(), imageSize);

    // Bitmap header, 256 palette entries of 4 bytes, 32 rows of 32 colour indices, then the
    // transparency mask: 32 rows of 32 bits (4 bytes each), bottom row first.
    constexpr std::size_t headerSize = 40, paletteSize = 256 * 4, pixelsSize = 32 * 32,
                          maskSize = 32 * 4;
    ASSERT_EQ(image.data.size(), headerSize + paletteSize + pixelsSize + maskSize);
    ByteReader bmp(image.data, 0, image.data.size());
    EXPECT_EQ(bmp.U32(), headerSize);
    EXPECT_EQ(bmp.U32(), 32u) << "width";
    EXPECT_EQ(bmp.U32(), 64u) << "height of colour rows and mask together";
    EXPECT_EQ(bmp.U16(), 1) << "planes";
    EXPECT_EQ(bmp.U16(), 8) << "bits per pixel";
    EXPECT_EQ(bmp.U32(), 0u) << "compression";
    bmp.U32(); // image size
    bmp.U32(); // horizontal resolution
    bmp.U32(); // vertical resolution
    const std::uint32_t coloursUsed = bmp.U32();
    EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 256) << "palette entries: " << coloursUsed;

    const std::size_t mask = headerSize + paletteSize + pixelsSize;
    auto transparent = [&](std::size_t x, std::size_t rowFromBottom) {
        return (image.data[mask + rowFromBottom * 4 + x / 8] >> (7 - x % 8) & 1) != 0;
    };
    EXPECT_TRUE(transparent(0, 0) && transparent(31, 0) && transparent(0, 31) &&
                transparent(31, 31))
        << "the corners lie outside the disc";
    EXPECT_FALSE(transparent(16, 16)) << "the middle of the disc is opaque";

    // The image is the one of the shipped icon file, byte for byte.
    const Bytes ico = ReadFileBytes(VENDARO_ICON_FILE);
    const std::uint32_t icoImageOffset = U32At(ico, 6 + 12);
    ASSERT_LE(std::size_t{icoImageOffset} + image.data.size(), ico.size());
    EXPECT_TRUE(std::equal(image.data.begin(), image.data.end(), ico.begin() + icoImageOffset));
}

TEST_P(WindowsResources, VersionBlockFixedPart) {
    EXPECT_EQ(Find(RtVersion, {1, {}}).language, LangRussian);
    const VersionNode root = VersionBlock();
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    EXPECT_EQ(root.type, 0);
    ASSERT_EQ(root.value.size(), 13u * 4);

    const std::array<std::pair<const char*, std::uint32_t>, 13> fields = {{
        {"signature", 0xFEEF04BD},
        {"structure version", 0x00010000},
        {"file version 1.2", 0x00010002},
        {"file version .0.0", 0x00000000},
        {"product version 1.2", 0x00010002},
        {"product version .0.0", 0x00000000},
        {"flags mask", 0x3F},
        {"flags", 0},
        {"operating system (VOS__WINDOWS32)", 4},
        {"file type (VFT_APP)", 1},
        {"file subtype", 0},
        {"file date, high part", 0},
        {"file date, low part", 0},
    }};
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(U32At(root.value, i * 4), fields[i].second) << fields[i].first;
}

TEST_P(WindowsResources, VersionBlockStringsInOrderAndTranslation) {
    const VersionNode root = VersionBlock();
    ASSERT_EQ(root.ChildKeys(), (std::vector<std::string>{"StringFileInfo", "VarFileInfo"}));

    const VersionNode& stringInfo = root.children[0];
    ASSERT_EQ(stringInfo.ChildKeys(), std::vector<std::string>{"041904E3"});
    std::vector<std::pair<std::string, std::string>> strings;
    for (const auto& entry : stringInfo.children[0].children) {
        EXPECT_EQ(entry.type, 1) << entry.key << " is text";
        EXPECT_TRUE(entry.children.empty()) << entry.key;
        strings.emplace_back(entry.key, entry.Text());
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", vendaro::build::CompanyName},
        {"FileDescription", "Optimal Vendaro"},
        {"FileVersion", "1.2.0.0"},
        {"InternalName", "Vendaro"},
        {"LegalCopyright", ""},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "Vendaro"},
        {"ProductName", "Vendaro"},
        {"ProductVersion", "1.2.0.0"},
        {"Comments", "Программа для расчета оптимального макета"},
    };
    EXPECT_EQ(strings, expected);

    const VersionNode& varInfo = root.children[1];
    ASSERT_EQ(varInfo.ChildKeys(), std::vector<std::string>{"Translation"});
    const VersionNode& translation = varInfo.children[0];
    EXPECT_EQ(translation.type, 0);
    // One pair: language 0x0419, code page 1251 (0x04E3).
    EXPECT_EQ(translation.value, (Bytes{0x19, 0x04, 0xE3, 0x04}));
}

TEST_P(WindowsResources, ManifestNamesItselfCommonControls6AndDpiAwareness) {
    const Resource& manifest = Find(RtManifest, {1, {}});
    EXPECT_EQ(manifest.language, LangNeutral);

    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(manifest.data.data()),
                                    static_cast<qsizetype>(manifest.data.size())));
    // Every element with its path, its namespace when that is not the manifest's own, its
    // attributes (sorted) and its text, in document order.
    const std::string asmV1 = "urn:schemas-microsoft-com:asm.v1";
    std::vector<std::string> elements;
    std::vector<std::string> path;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            EXPECT_EQ(xml.documentEncoding().toString().toUpper().toStdString(), "UTF-8");
            break;
        case QXmlStreamReader::StartElement: {
            path.push_back(xml.name().toString().toStdString());
            const std::string ns = xml.namespaceUri().toString().toStdString();
            std::vector<std::string> attributes;
            if (ns != asmV1)
                attributes.push_back("{" + ns + "}");
            for (const auto& attribute : xml.attributes())
                attributes.push_back(attribute.qualifiedName().toString().toStdString() + "=" +
                                     attribute.value().toString().toStdString());
            std::sort(attributes.begin(), attributes.end());
            std::string line;
            for (const auto& step : path)
                line += "/" + step;
            for (const auto& attribute : attributes)
                line += " " + attribute;
            elements.push_back(line);
            break;
        }
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace() && !elements.empty())
                elements.back() += " text=" + xml.text().toString().toStdString();
            break;
        case QXmlStreamReader::EndElement:
            path.pop_back();
            break;
        default:
            break;
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    const std::vector<std::string> expected = {
        "/assembly manifestVersion=1.0",
        std::string("/assembly/assemblyIdentity name=") + VENDARO_MANIFEST_NAME +
            " processorArchitecture=* type=win32 version=1.0.0.0",
        "/assembly/dependency",
        "/assembly/dependency/dependentAssembly",
        "/assembly/dependency/dependentAssembly/assemblyIdentity language=* "
        "name=Microsoft.Windows.Common-Controls processorArchitecture=* "
        "publicKeyToken=6595b64144ccf1df "
        "type=win32 version=6.0.0.0",
        // DPI awareness: per monitor (version 2) where Windows has it, the system's
        // resolution below (dpiAware for Windows 7 and 8, "System" for Windows 10 1607).
        "/assembly/application {urn:schemas-microsoft-com:asm.v3}",
        "/assembly/application/windowsSettings {urn:schemas-microsoft-com:asm.v3}",
        "/assembly/application/windowsSettings/dpiAware "
        "{http://schemas.microsoft.com/SMI/2005/WindowsSettings} text=true",
        "/assembly/application/windowsSettings/dpiAwareness "
        "{http://schemas.microsoft.com/SMI/2016/WindowsSettings} text=PerMonitorV2, System",
    };
    EXPECT_EQ(elements, expected);
}

INSTANTIATE_TEST_SUITE_P(From, WindowsResources,
                         ::testing::Values(Source::ResFile, Source::LinkedExe), TestNameOf);

} // namespace
