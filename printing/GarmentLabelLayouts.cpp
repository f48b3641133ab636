// The article label layouts of the barcode label print, as layout texts.
#include "printing/GarmentLabelLayouts.h"

#include <string>
#include <string_view>

namespace printing {

namespace {

// The hang tag: 40 x 110 mm, 1 mm on every side (143 x 408 pixels inside).
constexpr const char* kTPrnOskevBarcode_Frm = R"xml(<layout title="Отпечатване на баркод етикети">
  <page paper="40x110" top="1" bottom="1" left="1" right="1"/>
  <variable name="MadeINEng"/>
  <variable name="MadeInBG"/>
  <variable name="Name"/>
  <variable name="Model"/>
  <variable name="Color"/>
  <variable name="BGSize"/>
  <variable name="DSize"/>
  <variable name="USASize"/>
  <variable name="UKSize"/>
  <variable name="EISize"/>
  <variable name="HasSize"/>
  <variable name="BCode"/>
  <variable name="Price"/>
  <variable name="Content"/>
  <variable name="QRLabel5"/>
  <variable name="QRLabel7"/>
  <variable name="QRLabel1"/>
  <variable name="QRMemo2"/>
  <variable name="QRMemo3"/>
  <variable name="QRMemo5"/>
  <variable name="ShowPrice"/>
  <variable name="WebAddress"/>
  <band type="summary" name="LabelBand" height="340">
    <text name="NameText" left="0" top="0" width="143" height="28" size="7" bold="1" wrap="1">[Name]</text>
    <text name="QRLabel5" left="0" top="30" width="60" height="12" size="6">[QRLabel5]</text>
    <text name="ModelText" left="62" top="30" width="81" height="12" size="7" bold="1">[Model]</text>
    <text name="QRLabel7" left="0" top="44" width="143" height="12" size="6">[QRLabel7]</text>
    <text name="QRLabel1" left="0" top="58" width="143" height="12" size="6" visible="HasSize = '1'">[QRLabel1]</text>
    <shape name="QRShape1" kind="rectangle" left="0" top="72" width="27" height="34" visible="HasSize = '1'"/>
    <text name="BGCap" left="1" top="73" width="25" height="10" size="5" align="center" visible="HasSize = '1'">BG</text>
    <text name="BGSizeText" left="1" top="84" width="25" height="20" size="8" bold="1" align="center" visible="HasSize = '1'">[BGSize]</text>
    <shape name="QRShape3" kind="rectangle" left="29" top="72" width="27" height="34" visible="HasSize = '1'"/>
    <text name="DSizeText" left="30" top="74" width="25" height="30" size="5" wrap="1" align="center" visible="HasSize = '1'">[DSize]</text>
    <shape name="QRShape4" kind="rectangle" left="58" top="72" width="27" height="34" visible="HasSize = '1'"/>
    <text name="USASizeText" left="59" top="74" width="25" height="30" size="5" wrap="1" align="center" visible="HasSize = '1'">[USASize]</text>
    <shape name="QRShape5" kind="rectangle" left="87" top="72" width="27" height="34" visible="HasSize = '1'"/>
    <text name="UKSizeText" left="88" top="74" width="25" height="30" size="5" wrap="1" align="center" visible="HasSize = '1'">[UKSize]</text>
    <shape name="QRShape6" kind="rectangle" left="116" top="72" width="27" height="34" visible="HasSize = '1'"/>
    <text name="EISizeText" left="117" top="74" width="25" height="30" size="5" wrap="1" align="center" visible="HasSize = '1'">[EISize]</text>
    <text name="QRMemo2" left="0" top="110" width="60" height="12" size="6">[QRMemo2]</text>
    <text name="ColorText" left="62" top="110" width="81" height="12" size="7" bold="1">[Color]</text>
    <text name="QRMemo3" left="0" top="124" width="143" height="12" size="6">[QRMemo3]</text>
    <text name="ContentText" left="0" top="138" width="143" height="70" size="6" wrap="1">[Content]</text>
    <text name="MadeInText" left="0" top="210" width="143" height="26" size="6" wrap="1">[MadeInBG] / [MadeINEng]</text>
    <text name="QRMemo5" left="0" top="240" width="60" height="14" size="7" visible="ShowPrice = '1'">[QRMemo5]</text>
    <text name="PriceText" left="62" top="240" width="81" height="14" size="9" bold="1" visible="ShowPrice = '1'">[Price]</text>
    <barcode name="BCode" type="ean13" left="10" top="258" width="123" height="60" size="7">[BCode]</barcode>
    <text name="WebText" left="0" top="322" width="143" height="12" size="6" align="center">[WebAddress]</text>
  </band>
</layout>)xml";

// The sewn-in size and care label: 38.6 x 136.3 mm without margins (145 x 515 pixels); the
// five size systems captioned above their sizes.
constexpr const char* kTPrnOskevSMarka_frm = R"xml(<layout title="Отпечатване на баркод етикети">
  <page paper="38.6x136.3" top="0" bottom="0" left="0" right="0"/>
  <variable name="MadeINEng"/>
  <variable name="MadeInBG"/>
  <variable name="treatment"/>
  <variable name="TreatDesc"/>
  <variable name="Content"/>
  <variable name="BGSize"/>
  <variable name="DSize"/>
  <variable name="USASize"/>
  <variable name="UKSize"/>
  <variable name="EISize"/>
  <variable name="HasSize"/>
  <variable name="SmallSizes"/>
  <variable name="ArtName"/>
  <variable name="ArtNum"/>
  <variable name="BCPrn"/>
  <variable name="WebAddress"/>
  <band type="title" name="LabelBand" height="440">
    <text name="ArtNameText" left="0" top="0" width="145" height="40" size="7" bold="1" wrap="1">[ArtName]</text>
    <text name="ArtNumText" left="0" top="42" width="145" height="12" size="7">[ArtNum]</text>
    <text name="BGCap" left="0" top="56" width="28" height="10" size="5" align="center" visible="HasSize = '1'">BG</text>
    <text name="DCap" left="29" top="56" width="28" height="10" size="5" align="center" visible="HasSize = '1'">D</text>
    <text name="USACap" left="58" top="56" width="28" height="10" size="5" align="center" visible="HasSize = '1'">USA</text>
    <text name="GBCap" left="87" top="56" width="28" height="10" size="5" align="center" visible="HasSize = '1'">GB</text>
    <text name="EICap" left="116" top="56" width="29" height="10" size="5" align="center" visible="HasSize = '1'">E-I</text>
    <text name="BGSizeText" left="0" top="67" width="28" height="14" size="8" align="center" visible="HasSize = '1' AND SmallSizes &lt;&gt; '1'">[BGSize]</text>
    <text name="DSizeText" left="29" top="67" width="28" height="14" size="8" align="center" visible="HasSize = '1' AND SmallSizes &lt;&gt; '1'">[DSize]</text>
    <text name="USASizeText" left="58" top="67" width="28" height="14" size="8" align="center" visible="HasSize = '1' AND SmallSizes &lt;&gt; '1'">[USASize]</text>
    <text name="UKSizeText" left="87" top="67" width="28" height="14" size="8" align="center" visible="HasSize = '1' AND SmallSizes &lt;&gt; '1'">[UKSize]</text>
    <text name="EISizeText" left="116" top="67" width="29" height="14" size="8" align="center" visible="HasSize = '1' AND SmallSizes &lt;&gt; '1'">[EISize]</text>
    <text name="BGSizeSmall" left="0" top="67" width="28" height="14" size="7" align="center" visible="HasSize = '1' AND SmallSizes = '1'">[BGSize]</text>
    <text name="DSizeSmall" left="29" top="67" width="28" height="14" size="7" align="center" visible="HasSize = '1' AND SmallSizes = '1'">[DSize]</text>
    <text name="USASizeSmall" left="58" top="67" width="28" height="14" size="7" align="center" visible="HasSize = '1' AND SmallSizes = '1'">[USASize]</text>
    <text name="UKSizeSmall" left="87" top="67" width="28" height="14" size="7" align="center" visible="HasSize = '1' AND SmallSizes = '1'">[UKSize]</text>
    <text name="EISizeSmall" left="116" top="67" width="29" height="14" size="7" align="center" visible="HasSize = '1' AND SmallSizes = '1'">[EISize]</text>
    <text name="ContentText" left="0" top="84" width="145" height="90" size="6" wrap="1">[Content]</text>
    <text name="TreatmentText" left="0" top="176" width="145" height="20" size="12" font="LabelView Symbol">[treatment]</text>
    <text name="TreatDescText" left="0" top="198" width="145" height="130" size="5" wrap="1">[TreatDesc]</text>
    <text name="MadeInText" left="0" top="330" width="145" height="24" size="6" wrap="1">[MadeInBG] / [MadeINEng]</text>
    <barcode name="BCPrn" type="ean13" left="10" top="356" width="125" height="60" size="7">[BCPrn]</barcode>
    <text name="WebText" left="0" top="420" width="145" height="12" size="6" align="center">[WebAddress]</text>
  </band>
</layout>)xml";

// The small price label: 43.7 x 50 mm, 1 mm on every side (157 x 181 pixels inside).
constexpr const char* kTOskevSmallBarcode_Frm = R"xml(<layout title="Отпечатване на баркод етикети">
  <page paper="43.7x50" top="1" bottom="1" left="1" right="1"/>
  <variable name="MadeINEng"/>
  <variable name="MadeInBG"/>
  <variable name="Name"/>
  <variable name="Model"/>
  <variable name="Color"/>
  <variable name="BCode"/>
  <variable name="Price"/>
  <variable name="Content"/>
  <variable name="QRLabel5"/>
  <variable name="QRMemo2"/>
  <variable name="QRMemo5"/>
  <variable name="ShowPrice"/>
  <band type="title" name="LabelBand" height="166">
    <text name="NameText" left="0" top="0" width="157" height="24" size="7" bold="1" wrap="1">[Name]</text>
    <text name="QRLabel5" left="0" top="26" width="60" height="12" size="6">[QRLabel5]</text>
    <text name="ModelText" left="62" top="26" width="95" height="12" size="7" bold="1">[Model]</text>
    <text name="QRMemo2" left="0" top="40" width="60" height="12" size="6">[QRMemo2]</text>
    <text name="ColorText" left="62" top="40" width="95" height="12" size="7" bold="1">[Color]</text>
    <text name="ContentText" left="0" top="54" width="157" height="30" size="5" wrap="1">[Content]</text>
    <text name="QRMemo5" left="0" top="86" width="60" height="14" size="7" visible="ShowPrice = '1'">[QRMemo5]</text>
    <text name="PriceText" left="62" top="86" width="95" height="14" size="9" bold="1" visible="ShowPrice = '1'">[Price]</text>
    <barcode name="BCode" type="ean13" left="14" top="102" width="129" height="44" size="6">[BCode]</barcode>
    <text name="MadeInText" left="0" top="150" width="157" height="12" size="5">[MadeInBG] / [MadeINEng]</text>
  </band>
</layout>)xml";

// The 55x55 garment label with the article's picture, in three parts: the bag label puts the
// caption line between its head and its body.
constexpr const char* kGarmentLabelHead = R"xml(<layout title="Етикет">
  <page paper="55x55" top="2" bottom="2" left="2" right="2"/>
  <dataset name="CDSImg"/>
  <variable name="Model"/>
  <variable name="Color"/>
  <variable name="Razmer"/>
  <variable name="Cap"/>
  <variable name="ModelCap"/>
  <variable name="SizeCap"/>
  <variable name="ColorCap"/>
  <variable name="MadeInCap"/>
  <variable name="PriceLb"/>
  <variable name="BarcodeE2"/>
  <band type="masterdata" name="LabelBand" height="300">
)xml";

// The only element that the bag label has and the plain label lacks. It fills the strip from 0 to
// 14 pixels, and the body starts at 18, so the plain label leaves that strip blank and no other
// position has to move. The Cap variable is declared in the shared head, so both labels declare it
// though only this line prints it. The text ends with a line break, so the body starts on a line
// of its own.
constexpr const char* kGarmentLabelCaption =
    R"xml(    <text name="CapText" left="0" top="0" width="200" height="14" size="8" bold="1">[Cap]</text>
)xml";

// Not a layout by itself: it closes the band and layout elements that the head opens, so the two
// must be changed together. The size caption is hidden when Razmer is empty, while the size text
// needs no condition because an empty value shows nothing. The comparison is written as &lt;&gt;
// because a bare < is not allowed inside an XML attribute. The value column ends at 62 + 72 = 134
// pixels, just before the picture at 138, so widening a value there would run into the picture.
// The picture comes from field PIC of the dataset CDSImg that the head names.
constexpr const char* kGarmentLabelBody =
    R"xml(    <text name="ModelCap" left="0" top="18" width="60" height="14" size="7">[ModelCap]</text>
    <text name="ModelText" left="62" top="18" width="72" height="28" size="8" bold="1" wrap="1">[Model]</text>
    <text name="ColorCap" left="0" top="50" width="60" height="14" size="7">[ColorCap]</text>
    <text name="ColorText" left="62" top="50" width="72" height="14" size="8">[Color]</text>
    <text name="SizeCap" left="0" top="66" width="60" height="14" size="7" visible="Razmer &lt;&gt; ''">[SizeCap]</text>
    <text name="RazmerText" left="62" top="66" width="72" height="14" size="8" bold="1">[Razmer]</text>
    <picture name="ArtPicture" field="CDSImg.PIC" left="138" top="18" width="52" height="62" stretch="1"/>
    <text name="MadeInCap" left="0" top="82" width="200" height="14" size="7">[MadeInCap]</text>
    <text name="PriceLb" left="0" top="100" width="200" height="18" size="10" bold="1">[PriceLb]</text>
    <barcode name="EANBarcode" type="ean13" left="20" top="122" width="160" height="60" size="8">[BarcodeE2]</barcode>
  </band>
</layout>)xml";

// A complete layout in one piece, so the table can point straight at it. The page is 100 mm wide
// with 2 mm margins, which leaves 96 mm, about 362 pixels, and that is the width of the full-width
// texts. The elements are placed by hand from top to bottom: the content, for example, takes 38 to
// 80 and the storing condition starts at 82, so a taller content box means moving everything under
// it. Each name in brackets must match a variable declared above, and the code that fills the
// layout has to use the same names. The unit is fixed text after the quantity: Kol "2.5" prints
// "2.5 кг".
constexpr const char* kTPrnSumpeliaBarcode_Frm = R"xml(<layout title="Етикет">
  <page paper="100x70" top="2" bottom="2" left="2" right="2"/>
  <variable name="ArtName"/>
  <variable name="TDLb"/>
  <variable name="StoringCond"/>
  <variable name="Content"/>
  <variable name="Kol"/>
  <variable name="Lot"/>
  <variable name="Godnost"/>
  <variable name="BCode"/>
  <band type="masterdata" name="LabelBand" height="250">
    <text name="ArtNameText" left="0" top="0" width="362" height="20" size="11" bold="1">[ArtName]</text>
    <text name="TDLbText" left="0" top="22" width="362" height="14" size="8">[TDLb]</text>
    <text name="ContentText" left="0" top="38" width="362" height="42" size="7" wrap="1">[Content]</text>
    <text name="Storing" left="0" top="82" width="362" height="14" size="8">[StoringCond]</text>
    <text name="KolText" left="0" top="100" width="180" height="20" size="12" bold="1">[Kol] кг</text>
    <text name="LotText" left="0" top="124" width="362" height="14" size="8">[Lot]</text>
    <text name="GodnostText" left="0" top="140" width="362" height="14" size="8">[Godnost]</text>
    <barcode name="BCodeBars" type="ean13" left="90" top="160" width="180" height="60" size="8">[BCode]</barcode>
  </band>
</layout>)xml";

// One entry of the lookup table: the name that callers ask for and the text they get. It owns
// neither, so entries are cheap, but whatever they point at must live as long as the table.
struct NamedLayout {
    const char* Name;
    // A view, so that the entry can refer both to a literal and to a string joined at start-up.
    // Never bind it to a temporary, such as a concatenation written directly in the table: the
    // string would be gone once the table is built and the view would dangle.
    std::string_view Text;
};

// Head and body joined without the caption. The head is turned into a std::string first because
// two character pointers cannot be added. This string and the bag label are built while the
// program starts, and must stay defined above kLayouts: globals of one file are initialised in the
// order of their definition, and the table takes views of the finished texts.
const std::string kGarmentLabel = std::string(kGarmentLabelHead) + kGarmentLabelBody;
// The caption goes between head and body because the head ends just inside the opened band. Put
// before the head or after the body, it would fall outside the layout element and the text would
// no longer be well-formed.
const std::string kGarmentBagLabel =
    std::string(kGarmentLabelHead) + kGarmentLabelCaption + kGarmentLabelBody;

// Maps the layout names to their texts. Names are compared exactly, letter case included, and the
// endings differ: "TPrnOskevSMarka_frm" has a small f where the other entries have "_Frm". Two
// names may share one text, as the two garment labels do, and then both views point at the same
// string. A repeated name would never reach its second entry, because the search stops at the
// first match. To add a layout, define its text above the table and add a row here.
const NamedLayout kLayouts[] = {
    {"TPrnOskevBarcode_Frm", kTPrnOskevBarcode_Frm},
    {"TPrnOskevSMarka_frm", kTPrnOskevSMarka_frm},
    {"TOskevSmallBarcode_Frm", kTOskevSmallBarcode_Frm},
    {"TPrnGabluBarcode_Frm", kGarmentLabel},
    // The new garment label is the same layout.
    {"TPrnGabluBarcodeNew_Frm", kGarmentLabel},
    {"TPrnGabluBarcodeBag_Frm", kGarmentBagLabel},
    {"TPrnSumpeliaBarcode_Frm", kTPrnSumpeliaBarcode_Frm},
};

} // namespace

// Walks the table and returns a view of the stored text, without copying it. The view stays valid
// until the program's globals are destroyed at exit, so callers may keep it but cannot change the
// layout through it. Because two texts and the table are built during start-up, the function must
// not be called from the initialisation of another file's globals, which may run earlier.
std::string_view GarmentLabelLayoutText(std::string_view name) {
    // A linear search is enough for so short a table. The comparison is by content and length, not
    // by pointer: "TPrnGabluBarcodeBag_Frm" passes over "TPrnGabluBarcode_Frm", which differs
    // after the common beginning, and stops at the bag label's row.
    for (const NamedLayout& l : kLayouts)
        if (name == l.Name)
            return l.Text;
    // An unknown or empty name gives an empty view. None of the stored texts is empty, so a caller
    // can tell a missing layout by empty() alone. The view's data() is null here, so it must not
    // be passed on as a C string.
    return {};
}

} // namespace printing
