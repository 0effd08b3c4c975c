<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DriverPort</name>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrnMonAPI is already used or not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Invalid file name.  Input a proper name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified image file cannot be read.
The file may be corrupted, or the image format may not be supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoToolApp</name>
    <message>
        <source>Usage: vrnltool [OPTION...] [SOURCE]
Prepares a colour logo for a two-colour QX receipt printer: converts it, previews it,
test-prints it, registers it in the printer&apos;s NV graphics memory or writes it to a file.

  SOURCE        a picture (.bmp, .rle, .jpg) or a logo file (.qlf) to open with

Options choose the printer and its interface instead of the selections kept from the
last &quot;Exit&quot;; each value follows its option without a space:
  -pnQXR5000    printer model (its name without the hyphen)
  -pw80         paper width in mm (-pw58JP for 58mmJP)
  -pfBlack      1st colour
  -psRed        2nd colour
  -pr180        resolution in dots per inch
  -cpCOM2       port
  -cb19200      baud rate
  -ccEven       parity
  -cfDTR/DSR    handshake
  -h, --help    print this help and exit
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasurePrintImage</name>
    <message>
        <source>Size:%1x%2mm(%3x%4dot), Ink rate:1st=%5% 2nd=%6%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NvDialogs</name>
    <message>
        <source>The NV graphics &quot;%1&quot; were deleted before the registration failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterPort</name>
    <message>
        <source>Printer is busy. Would you retry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inquiry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied for %1. Add your user to the %2 group (sudo usermod -aG %2 $USER), then log in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolStrings</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~VARNO Logo File(*.QLF)~*.QLF~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VARNO QX Color LOGO Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap File(*.BMP)~*.BMP~VRN/POS Command File(*.BIN)~*.BIN~</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient Memory.  Please increase Virtual Memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer information file(*.DEF) is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete NV graphics &quot;%s&quot;. Please confirm the printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a two-digit character from 0x20 to 0x7e for the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to register NV graphics. Please confirm the printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete NV graphics &quot;%s&quot; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test printing failure. Please confirm the printer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to print of NV graphics &quot;%s&quot; .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file name.  Input a proper name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application could not be initialized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Key code exist in NV graphics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified image file cannot be read.
The file may be corrupted, or the image format may not be supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient NV graphics memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registrable image data size for NV graphics is up to [%d]dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified key already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get key code list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get NV graphics capacity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open printer port.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vrn::GridDialog</name>
    <message>
        <source>Setting Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X Grid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y Grid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Only intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vrn::KeyInDialog</name>
    <message>
        <source>Setting Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input a key to use for registration of NV graphics.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vrn::LogoSizeDialog</name>
    <message>
        <source>Setting LogoSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input proper logo size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vrn::MainDialog</name>
    <message>
        <source>VARNO Color LOGO Tool Version 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to paper&apos;s width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revise Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Low) 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(High) 8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Attach(at every brightness level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to &amp;file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Register to printer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Printer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %1dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1bps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vrn::NvManageDialog</name>
    <message>
        <source>Control Printer Registry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get keycode lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV graphics keycode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vrnl</name>
    <message>
        <source>%1 bytes free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set wants NAME=VALUE, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a .bmp, .rle or .jpg picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields where the header names %2 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was already written for an earlier row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 row: %2 written, %3 refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows: %2 written, %3 refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file to write; with --each it names a ${column} so that every row gets its own file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of ${NAME} in texts, picture paths and -o (repeatable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One logo per row of a CSV table (UTF-8, a header row naming the columns); ${column} takes the row&apos;s value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo as JSON, as vrnl dump writes it (docs/logo-json.md).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one TEMPLATE.json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o FILE.qlf is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --each, -o names a ${column} so that the rows do not overwrite one another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result: a BMP file (may name SOURCE), or with --key a command file (.bin).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result width in dots (default: the source&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result height in dots (default: the source&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 or 2 inks (default: the number of --colours, else 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink colours Black, Red, Green, Blue (default Black, or Black,Red).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 grey levels, 1 ordered dither, 2 error diffusion (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone levels 1..5 of red, green, blue (default 3,3,3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour per brightness level: auto, or manual: with eight slider positions from dark to bright (0 1st colour, 1 2nd colour, 2 white; one ink: 0 ink, 1 or 2 white). Manual works with method 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The eight raw level-table entries (decimal or 0x-hex); implies manual attachment unless --attach is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the printer definition files (*.DEF).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer model by its definition name (default: the first).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper width item of the definition, e.g. 80mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution of the definition in dots per inch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st colour item of the definition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd colour item of the definition (None for one ink).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit the picture to the paper&apos;s width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the command file that registers the picture under this two-character NV graphics key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A .bmp, .rle or .jpg picture, or a .qlf logo file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 does not go with the printer options or a logo file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 wants a number, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--colours takes one or two colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos; (Black, Red, Green or Blue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--inks is 1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--colours names %1 colour(s) for %2 ink(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--levels wants three numbers R,G,B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--attach is auto or manual:P1,..,P8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give either --attach manual: or --table, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--attach manual: wants eight slider positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slider positions are 0, 1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--table wants eight entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level-table entries are 16-bit values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one SOURCE picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer has no %1 item &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer definition files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no printer definition named &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer has no resolution &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer definition &apos;%1&apos; gives no printable width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one SOURCE picture or logo file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the result file with -o OUT.bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a command file needs the key: --key XY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns a picture into the printer&apos;s 1-ink or 2-ink BMP, or with --key into the command file that registers it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a double quote out of place in field %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field that starts in row %1 never ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file has no header row naming the columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header row: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header row has a column without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header row names the column &quot;%1&quot; twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PNG picture to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A printer command file (.bin).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o OUT.png is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the JSON to FILE.json instead of standard output; the pictures go beside it as NAME-1.bmp, NAME-2.bmp, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one logo file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a record ends before the data it announces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the size and ink rates of a printer picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer&apos;s resolution in dots per inch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1st colour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 2nd colour (default None).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A printer picture (.bmp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --resolution and --first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resolution wants dots per inch, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos; (Black, Red, Green, Blue or None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn a picture or logo file into the printer&apos;s BMP, or with --key its command file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the size and ink rates of a printer picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert a picture or logo file and store it in the printer&apos;s NV graphics under a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>convert a picture or logo file and print it once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the NV graphics keys the printer holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the printer&apos;s remaining NV graphics memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the NV graphics stored under a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete the NV graphics stored under a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a logo file as JSON, its pictures as BMP files beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make logo files from JSON, filling ${NAME} from --set or each row of a CSV table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw what a printer command file defines as a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run a virtual QX printer on a pseudo-terminal or TCP port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vrnl COMMAND [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run &apos;vrnl COMMAND --help&apos; for the options of a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrnl: unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vrnl %1 [options] %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;vrnl %1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source is not a .bmp, .rle or .jpg picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a conversion setting is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output file was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the source picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot decode the JPEG picture, or there is no temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print in one ink: 1 or the 1st colour&apos;s name (e.g. Black), 2 or the 2nd colour&apos;s name (e.g. Red).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--monochrome wants an ink of the printer, %1 or %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer has no paper width &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--method wants 0, 1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--levels wants three levels from 1 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOURCE is a .bmp, .rle, .jpg or .qlf file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one SOURCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--host wants HOST or HOST:PORT, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--baud wants a speed, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two-character NV graphics key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one KEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a command file instead of registering in the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the graphics a printer holds under the key first, instead of refusing the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--key XY is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-o writes one command file; it does not go with --hosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the printer list %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2: &quot;%3&quot; is not HOST or HOST:PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer list %1 names no printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs and --report go with --hosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--hosts lists network printers; it does not go with --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs wants a number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 printer: %2 done, %3 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 printers: %2 done, %3 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NV graphics memory in bytes (default 393216).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also make PATH a link to the pseudo-terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen on TCP instead of a pseudo-terminal (port 0: any free one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in one key list block (default 20).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every print as a PNG picture into DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause before each reply byte, like a slow printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never reply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper width item, e.g. 80mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution in dpi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port item: COMn, LPT1, NET or Veltrodriver (default: the definition&apos;s, or COM1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device the serial or parallel port item opens, e.g. /dev/ttyUSB0 or the virtual printer&apos;s link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network printer address (implies --port NET; default port 9100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print queue of a Veltrodriver port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status-monitor library a Veltrodriver port loads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial speed (default: the definition&apos;s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep retrying while the printer is busy instead of giving up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do it on every network printer listed in FILE: one HOST[:PORT] a line, # starts a comment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --hosts: how many printers are worked on at once (default 8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --hosts: also write every printer&apos;s result to FILE.json.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
