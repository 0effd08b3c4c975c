<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutText</name>
    <message>
        <source> KB Available</source>
        <translation> KB 使用可能</translation>
    </message>
    <message>
        <source>% Available</source>
        <translation>% 使用可能</translation>
    </message>
</context>
<context>
    <name>CVrformDoc</name>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>%1 に書き込めません。読み取り専用か、ほかのユーザーが開いています。</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>保存先のディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>ドキュメントを保存できませんでした。</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>予期しないファイル形式です。</translation>
    </message>
    <message>
        <source>Cannot open the file.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Do you want to save the change to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>CommandPrompts</name>
    <message>
        <source>Create a new logo
New</source>
        <translation>新しいロゴを作成します
新規作成</translation>
    </message>
    <message>
        <source>Open an existing logo file
Open</source>
        <translation>既存のロゴファイルを開きます
開く</translation>
    </message>
    <message>
        <source>Close the active logo
Close</source>
        <translation>作業中のロゴを閉じます
閉じる</translation>
    </message>
    <message>
        <source>Save the active logo
Save</source>
        <translation>作業中のロゴを上書き保存します
上書き保存</translation>
    </message>
    <message>
        <source>Save the active logo under a new name
Save As</source>
        <translation>作業中のロゴに名前を付けて保存します
名前を付けて保存</translation>
    </message>
    <message>
        <source>Change the size of the logo
Logo Size</source>
        <translation>ロゴのサイズを変更します
ロゴサイズ</translation>
    </message>
    <message>
        <source>Quit the editor; asks to save changed logos
Exit</source>
        <translation>エディタを終了します。変更されたロゴは保存するかどうかを確認します
終了</translation>
    </message>
    <message>
        <source>Undo the last change
Undo</source>
        <translation>直前の変更を取り消します
元に戻す</translation>
    </message>
    <message>
        <source>Move the selected objects to the clipboard
Cut</source>
        <translation>選択したオブジェクトを切り取ってクリップボードに移します
切り取り</translation>
    </message>
    <message>
        <source>Copy the selected objects to the clipboard
Copy</source>
        <translation>選択したオブジェクトをクリップボードにコピーします
コピー</translation>
    </message>
    <message>
        <source>Insert the contents of the clipboard
Paste</source>
        <translation>クリップボードの内容を貼り付けます
貼り付け</translation>
    </message>
    <message>
        <source>Select every object of the logo
Select All</source>
        <translation>ロゴのすべてのオブジェクトを選択します
すべて選択</translation>
    </message>
    <message>
        <source>Select a drawing object
Drawing object selection</source>
        <translation>描画オブジェクトを選択します
描画オブジェクトの選択</translation>
    </message>
    <message>
        <source>Show the logo larger
Zoom In</source>
        <translation>ロゴを拡大して表示します
拡大</translation>
    </message>
    <message>
        <source>Show the logo smaller
Zoom Out</source>
        <translation>ロゴを縮小して表示します
縮小</translation>
    </message>
    <message>
        <source>Show or hide the standard tool bar
Standard</source>
        <translation>標準ツール バーの表示/非表示を切り替えます
標準</translation>
    </message>
    <message>
        <source>Show or hide the drawing tool bar
Drawing</source>
        <translation>描画ツール バーの表示/非表示を切り替えます
描画</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Status Bar</source>
        <translation>ステータス バーの表示/非表示を切り替えます
ステータス バー</translation>
    </message>
    <message>
        <source>Show or hide the grid
Display Grids</source>
        <translation>グリッドの表示/非表示を切り替えます
グリッドの表示</translation>
    </message>
    <message>
        <source>Place objects on the grid
Snap to Grid</source>
        <translation>オブジェクトをグリッドに合わせて配置します
グリッドに合わせる</translation>
    </message>
    <message>
        <source>Change the spacing and colour of the grid
Grid Settings</source>
        <translation>グリッドの間隔と色を変更します
グリッドの設定</translation>
    </message>
    <message>
        <source>Insert a text
Text</source>
        <translation>テキストを挿入します
テキスト</translation>
    </message>
    <message>
        <source>Insert a picture
Image</source>
        <translation>イメージを挿入します
イメージ</translation>
    </message>
    <message>
        <source>Change the font, colour and rotation of the selected texts
Text Property</source>
        <translation>選択したテキストのフォント、色、回転を変更します
テキストのプロパティ</translation>
    </message>
    <message>
        <source>Change the drawing mode of the selected picture
Image Property</source>
        <translation>選択したイメージの描画モードを変更します
イメージのプロパティ</translation>
    </message>
    <message>
        <source>Place the selected object at given coordinates
Coordinates</source>
        <translation>選択したオブジェクトを指定した座標に配置します
座標</translation>
    </message>
    <message>
        <source>Bring the selected objects to the front
Bring to Front</source>
        <translation>選択したオブジェクトを最前面へ移動します
最前面へ移動</translation>
    </message>
    <message>
        <source>Send the selected objects to the back
Send to Back</source>
        <translation>選択したオブジェクトを最背面へ移動します
最背面へ移動</translation>
    </message>
    <message>
        <source>Arrange the logo windows so that they overlap
Cascade</source>
        <translation>ロゴのウィンドウを重ねて表示します
重ねて表示</translation>
    </message>
    <message>
        <source>Arrange the logo windows side by side
Tile</source>
        <translation>ロゴのウィンドウを上下に並べて表示します
上下に並べて表示</translation>
    </message>
    <message>
        <source>Arrange the icons of minimised windows
Arrange Icons</source>
        <translation>最小化したウィンドウのアイコンを整列します
アイコンの整列</translation>
    </message>
    <message>
        <source>Show the program&apos;s name, version and free memory
About</source>
        <translation>プログラム名、バージョン、空きメモリを表示します
バージョン情報</translation>
    </message>
    <message>
        <source>Open this logo file</source>
        <translation>このロゴファイルを開きます</translation>
    </message>
</context>
<context>
    <name>DialogRules</name>
    <message>
        <source> degree</source>
        <translation> 度</translation>
    </message>
    <message>
        <source>You can set from %1 to %2.</source>
        <translation>%1 から %2 までの値を設定できます。</translation>
    </message>
    <message>
        <source>[X Grid] 
</source>
        <translation>[X グリッド] 
</translation>
    </message>
    <message>
        <source>[Y Grid] 
</source>
        <translation>[Y グリッド] 
</translation>
    </message>
</context>
<context>
    <name>DriverPort</name>
    <message>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>PrnMonAPI is already used or not installed.</source>
        <translation>PrnMonAPI は使用中か、インストールされていません。</translation>
    </message>
</context>
<context>
    <name>EditorDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Invalid file name.  Input a proper name.</source>
        <translation>ファイル名が正しくありません。正しい名前を入力してください。</translation>
    </message>
    <message>
        <source>The specified image file cannot be read.
The file may be corrupted, or the image format may not be supported.</source>
        <translation>指定された画像ファイルを読み込めません。
ファイルが壊れているか、サポートされていない画像形式の可能性があります。</translation>
    </message>
    <message>
        <source>Cannot open the file.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Cannot create an object.  Restart 
Windows system and read the logo file again.</source>
        <translation>オブジェクトを作成できません。
システムを再起動して、ロゴファイルを読み込み直してください。</translation>
    </message>
    <message>
        <source>Could not create some objects due to the invalid file header.</source>
        <translation>ファイルヘッダーが正しくないため、一部のオブジェクトを作成できませんでした。</translation>
    </message>
    <message>
        <source>Insufficient Memory.  Please increase Virtual Memory.</source>
        <translation>メモリが不足しています。仮想メモリを増やしてください。</translation>
    </message>
    <message>
        <source>You can input up to 40 characters for the character object.</source>
        <translation>文字オブジェクトに入力できるのは半角 40 文字 (全角 20 文字) までです。</translation>
    </message>
</context>
<context>
    <name>ImgChooseFile</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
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
        <translation>使い方: vrnltool [オプション...] [ソース]
2色QXレシートプリンタ用のカラーロゴを準備します: 変換、プレビュー、テスト印刷、
プリンタのNVグラフィックスメモリへの登録、ファイルへの出力を行います。

  ソース        起動時に開く画像 (.bmp, .rle, .jpg) またはロゴファイル (.qlf)

オプションは、前回の「終了」で保存された選択の代わりにプリンタとインターフェイスを
指定します。値はオプションの直後に空白を入れずに続けます:
  -pnQXR5000    プリンタ機種 (名前からハイフンを除いたもの)
  -pw80         用紙幅 (mm、58mmJP は -pw58JP)
  -pfBlack      第1色
  -psRed        第2色
  -pr180        解像度 (dpi)
  -cpCOM2       ポート
  -cb19200      ボーレート
  -ccEven       パリティ
  -cfDTR/DSR    ハンドシェイク
  -h, --help    このヘルプを表示して終了
</translation>
    </message>
</context>
<context>
    <name>MeasurePrintImage</name>
    <message>
        <source>Size:%1x%2mm(%3x%4dot), Ink rate:1st=%5% 2nd=%6%</source>
        <translation>サイズ:%1x%2mm(%3x%4ドット), インク率:第1色=%5% 第2色=%6%</translation>
    </message>
</context>
<context>
    <name>NvDialogs</name>
    <message>
        <source>The NV graphics &quot;%1&quot; were deleted before the registration failed.</source>
        <translation>NVグラフィックス &quot;%1&quot; は、登録に失敗する前に削除されています。</translation>
    </message>
</context>
<context>
    <name>PastePicture</name>
    <message>
        <source>Converting the image...</source>
        <translation>画像を変換しています...</translation>
    </message>
</context>
<context>
    <name>PrinterPort</name>
    <message>
        <source>Printer is busy. Would you retry?</source>
        <translation>プリンタがビジー状態です。再試行しますか?</translation>
    </message>
    <message>
        <source>Inquiry</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Permission denied for %1. Add your user to the %2 group (sudo usermod -aG %2 $USER), then log in again.</source>
        <translation>%1 へのアクセス権がありません。ユーザーを %2 グループに追加し (sudo usermod -aG %2 $USER)、ログインし直してください。</translation>
    </message>
</context>
<context>
    <name>TextPropertyDialog</name>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
</context>
<context>
    <name>TextPropertyRules</name>
    <message>
        <source>Size must be between %1 and %2 points.</source>
        <translation>サイズは %1 から %2 ポイントの間で指定してください。</translation>
    </message>
</context>
<context>
    <name>ToolStrings</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~VARNO Logo File(*.QLF)~*.QLF~</source>
        <translation>ビットマップファイル(*.BMP;*.RLE)~*.BMP;*.RLE~JPEGファイル(*.JPG)~*.JPG~VARNOロゴファイル(*.QLF)~*.QLF~</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>VARNO QX Color LOGO Tool</source>
        <translation>VARNO QX Color LOGO Tool</translation>
    </message>
    <message>
        <source>Bitmap File(*.BMP)~*.BMP~VRN/POS Command File(*.BIN)~*.BIN~</source>
        <translation>ビットマップファイル(*.BMP)~*.BMP~VRN/POSコマンドファイル(*.BIN)~*.BIN~</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Insufficient Memory.  Please increase Virtual Memory.</source>
        <translation>メモリが不足しています。仮想メモリを増やしてください。</translation>
    </message>
    <message>
        <source>Printer information file(*.DEF) is missing.</source>
        <translation>プリンタ情報ファイル(*.DEF)が見つかりません。</translation>
    </message>
    <message>
        <source>Failed to delete NV graphics &quot;%s&quot;. Please confirm the printer settings.</source>
        <translation>NVグラフィックス &quot;%s&quot; の削除に失敗しました。プリンタの設定を確認してください。</translation>
    </message>
    <message>
        <source>Input a two-digit character from 0x20 to 0x7e for the key.</source>
        <translation>キーには 0x20 から 0x7e までの文字を2文字入力してください。</translation>
    </message>
    <message>
        <source>Failed to register NV graphics. Please confirm the printer settings.</source>
        <translation>NVグラフィックスの登録に失敗しました。プリンタの設定を確認してください。</translation>
    </message>
    <message>
        <source>Do you want to delete NV graphics &quot;%s&quot; ?</source>
        <translation>NVグラフィックス &quot;%s&quot; を削除しますか?</translation>
    </message>
    <message>
        <source>Test printing failure. Please confirm the printer settings.</source>
        <translation>テスト印刷に失敗しました。プリンタの設定を確認してください。</translation>
    </message>
    <message>
        <source>Failed to print of NV graphics &quot;%s&quot; .</source>
        <translation>NVグラフィックス &quot;%s&quot; の印刷に失敗しました。</translation>
    </message>
    <message>
        <source>Invalid file name.  Input a proper name.</source>
        <translation>ファイル名が正しくありません。正しい名前を入力してください。</translation>
    </message>
    <message>
        <source>The application could not be initialized.</source>
        <translation>アプリケーションを初期化できませんでした。</translation>
    </message>
    <message>
        <source>No Key code exist in NV graphics.</source>
        <translation>NVグラフィックスにキーコードが登録されていません。</translation>
    </message>
    <message>
        <source>The specified image file cannot be read.
The file may be corrupted, or the image format may not be supported.</source>
        <translation>指定された画像ファイルを読み込めません。
ファイルが壊れているか、サポートされていない画像形式の可能性があります。</translation>
    </message>
    <message>
        <source>Insufficient NV graphics memory.</source>
        <translation>NVグラフィックスメモリが不足しています。</translation>
    </message>
    <message>
        <source>The registrable image data size for NV graphics is up to [%d]dot.</source>
        <translation>NVグラフィックスに登録できる画像データのサイズは [%d] ドットまでです。</translation>
    </message>
    <message>
        <source>Specified key already exists.</source>
        <translation>指定されたキーはすでに登録されています。</translation>
    </message>
    <message>
        <source>Failed to get key code list.</source>
        <translation>キーコード一覧の取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to get NV graphics capacity.</source>
        <translation>NVグラフィックスの容量の取得に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to open printer port.</source>
        <translation>プリンタポートを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>vrn::AboutDialog</name>
    <message>
        <source>About VARNO QX Color LOGO Editor</source>
        <translation>VARNO QX Color LOGO Editor のバージョン情報</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>バージョン 1.0</translation>
    </message>
    <message>
        <source>Composes logos for two-colour receipt printers.</source>
        <translation>2色レシートプリンタ用のロゴを作成します。</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>メモリ:</translation>
    </message>
    <message>
        <source>System Resource:</source>
        <translation>システムリソース:</translation>
    </message>
</context>
<context>
    <name>vrn::CMainFrame</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>%1 x %2 dot</source>
        <translation>%1 x %2 ドット</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New...	Ctrl+N</source>
        <translation>新規作成(&amp;N)...	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開く(&amp;O)...	Ctrl+O</translation>
    </message>
    <message>
        <source>Recently used files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>アプリケーションの終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>ツール バー(&amp;T)</translation>
    </message>
    <message>
        <source>St&amp;andard</source>
        <translation>標準(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Figure</source>
        <translation>図形(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>上書き保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Logo Size...</source>
        <translation>ロゴサイズ(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>切り取り(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>C&amp;opy	Ctrl+C</source>
        <translation>コピー(&amp;O)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>貼り付け(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>Select Al&amp;l	Ctrl+A</source>
        <translation>すべて選択(&amp;L)	Ctrl+A</translation>
    </message>
    <message>
        <source>Select an o&amp;bject	Ctrl+S</source>
        <translation>オブジェクトの選択(&amp;B)	Ctrl+S</translation>
    </message>
    <message>
        <source>Zoom &amp;In	F7</source>
        <translation>拡大(&amp;I)	F7</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	SHIFT+F7</source>
        <translation>縮小(&amp;O)	SHIFT+F7</translation>
    </message>
    <message>
        <source>&amp;Standard</source>
        <translation>標準(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Drawing</source>
        <translation>描画(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Display Grids</source>
        <translation>グリッドの表示(&amp;D)</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>グリッドに合わせる</translation>
    </message>
    <message>
        <source>&amp;Grid Settings...</source>
        <translation>グリッドの設定(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Insertion</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>テキスト(&amp;T)</translation>
    </message>
    <message>
        <source>I&amp;mage...</source>
        <translation>イメージ(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Text Property...</source>
        <translation>テキストのプロパティ(&amp;T)...</translation>
    </message>
    <message>
        <source>I&amp;mage Property...</source>
        <translation>イメージのプロパティ(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Coordinates...	F9</source>
        <translation>座標(&amp;C)...	F9</translation>
    </message>
    <message>
        <source>Bring to &amp;Front	Ctrl+K</source>
        <translation>最前面へ移動(&amp;F)	Ctrl+K</translation>
    </message>
    <message>
        <source>Send to &amp;Back	Ctrl+L</source>
        <translation>最背面へ移動(&amp;B)	Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>重ねて表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Tile Horizontal</source>
        <translation>上下に並べて表示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Arrange Icon</source>
        <translation>アイコンの整列(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;About VARNO QX Color LOGO Editor...</source>
        <translation>VARNO QX Color LOGO Editor のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Logo Files (*.QLF)~*.QLF~</source>
        <translation>ロゴファイル (*.QLF)~*.QLF~</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>KANA</source>
        <translation>カナ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>レディ</translation>
    </message>
</context>
<context>
    <name>vrn::CVrformApp</name>
    <message>
        <source>Cannot open the file.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Logo Files (*.QLF)~*.QLF~</source>
        <translation>ロゴファイル (*.QLF)~*.QLF~</translation>
    </message>
</context>
<context>
    <name>vrn::CVrformView</name>
    <message>
        <source>Ready</source>
        <translation type="vanished">レディ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Setting Point...</source>
        <translation>座標の設定...</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Text Property...</source>
        <translation>テキストのプロパティ...</translation>
    </message>
    <message>
        <source>Image Property...</source>
        <translation>イメージのプロパティ...</translation>
    </message>
</context>
<context>
    <name>vrn::CoordinatesDialog</name>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>X(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>Y(&amp;Y):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
</context>
<context>
    <name>vrn::GridDialog</name>
    <message>
        <source>Setting Grid</source>
        <translation>グリッドの設定</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>&amp;X Grid:</source>
        <translation>X グリッド(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Y Grid:</source>
        <translation>Y グリッド(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Only intersection</source>
        <translation>交点のみ(&amp;O)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>色(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>vrn::KeyInDialog</name>
    <message>
        <source>Setting Key</source>
        <translation>キーの設定</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>キー(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>実行(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>中止(&amp;S)</translation>
    </message>
    <message>
        <source>Input a key to use for registration of NV graphics.</source>
        <translation>NVグラフィックスの登録に使うキーを入力してください。</translation>
    </message>
</context>
<context>
    <name>vrn::LogoSizeDialog</name>
    <message>
        <source>Setting LogoSize</source>
        <translation>ロゴサイズの設定</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>幅(&amp;W)</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>&amp;Execute</source>
        <translation>実行(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>中止(&amp;S)</translation>
    </message>
    <message>
        <source>Input proper logo size.</source>
        <translation>正しいロゴサイズを入力してください。</translation>
    </message>
</context>
<context>
    <name>vrn::MainDialog</name>
    <message>
        <source>VARNO Color LOGO Tool Version 1.00</source>
        <translation>VARNO Color LOGO Tool バージョン 1.00</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンタ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>機種名</translation>
    </message>
    <message>
        <source>Paper Width</source>
        <translation>用紙幅</translation>
    </message>
    <message>
        <source>1st Color</source>
        <translation>第1色</translation>
    </message>
    <message>
        <source>2nd Color</source>
        <translation>第2色</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェイス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Data Length</source>
        <translation>データ長</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>パリティ</translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>ハンドシェイク</translation>
    </message>
    <message>
        <source>Printer Driver</source>
        <translation>プリンタドライバ</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>元ファイル</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Fit to paper&apos;s width</source>
        <translation>用紙幅に合わせる</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>画像処理</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗い</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>細かい</translation>
    </message>
    <message>
        <source>Revise Level</source>
        <translation>補正レベル</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>(Low) 1:</source>
        <translation>(暗) 1:</translation>
    </message>
    <message>
        <source>(High) 8:</source>
        <translation>(明) 8:</translation>
    </message>
    <message>
        <source>Color Attach(at every brightness level)</source>
        <translation>色の割り当て(明るさのレベルごと)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>プレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Test Print</source>
        <translation>テスト印刷(&amp;T)</translation>
    </message>
    <message>
        <source>Print to &amp;file...</source>
        <translation>ファイルへ出力(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Register to printer...</source>
        <translation>プリンタへ登録(&amp;R)...</translation>
    </message>
    <message>
        <source>Control Printer...</source>
        <translation>プリンタの管理...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>%1 x %1dpi</source>
        <translation>%1 x %1dpi</translation>
    </message>
    <message>
        <source>%1bps</source>
        <translation>%1bps</translation>
    </message>
    <message>
        <source>%1bit</source>
        <translation>%1ビット</translation>
    </message>
    <message>
        <source>Text %1</source>
        <translation>テキスト %1</translation>
    </message>
    <message>
        <source>Image %1</source>
        <translation>イメージ %1</translation>
    </message>
</context>
<context>
    <name>vrn::NvManageDialog</name>
    <message>
        <source>Control Printer Registry</source>
        <translation>プリンタ登録の管理</translation>
    </message>
    <message>
        <source>Get keycode lists</source>
        <translation>キーコード一覧の取得</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>すべて選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Remove Select</source>
        <translation>選択解除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>NV graphics keycode:</source>
        <translation>NVグラフィックスのキーコード:</translation>
    </message>
</context>
<context>
    <name>vrn::PictureDialog</name>
    <message>
        <source>Insert Picture</source>
        <translation>画像の挿入</translation>
    </message>
    <message>
        <source>Image Property</source>
        <translation>イメージのプロパティ</translation>
    </message>
    <message>
        <source>Drawing mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation>透過(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Fit to sheet</source>
        <translation>用紙に合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>ファイル名(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>Select Image File</source>
        <translation>画像ファイルの選択</translation>
    </message>
    <message>
        <source>Bitmap File(*.BMP;*.RLE)~*.BMP;*.RLE~JPEG File(*.JPG)~*.JPG~All Files(*.*)~*.*~</source>
        <translation>ビットマップファイル(*.BMP;*.RLE)~*.BMP;*.RLE~JPEGファイル(*.JPG)~*.JPG~すべてのファイル(*.*)~*.*~</translation>
    </message>
</context>
<context>
    <name>vrn::TextPropertyDialog</name>
    <message>
        <source>Text Property</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <source>Stri&amp;kethrough</source>
        <translation>取り消し線(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>文字飾り</translation>
    </message>
    <message>
        <source>&amp;Rotation:</source>
        <translation>回転(&amp;R):</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">キャンセル</translation>
    </message>
    <message>
        <source>Font &amp;color:...</source>
        <translation>フォントの色(&amp;C):...</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント名(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>スタイル(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>太字 斜体</translation>
    </message>
    <message>
        <source>A scalable font: the logo is drawn in it as this preview shows.</source>
        <translation>スケーラブルフォント: ロゴはこのプレビューのとおりに描画されます。</translation>
    </message>
</context>
<context>
    <name>vrnl</name>
    <message>
        <source>%1 bytes free</source>
        <translation>空き %1 バイト</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 holds no JSON object</source>
        <translation>%1 に JSON オブジェクトがありません</translation>
    </message>
    <message>
        <source>--set wants NAME=VALUE, not &apos;%1&apos;</source>
        <translation>--set には NAME=VALUE を指定してください (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>no such picture: %1</source>
        <translation>画像がありません: %1</translation>
    </message>
    <message>
        <source>%1 is not a .bmp, .rle or .jpg picture</source>
        <translation>%1 は .bmp, .rle, .jpg の画像ではありません</translation>
    </message>
    <message>
        <source>cannot read the picture %1</source>
        <translation>画像 %1 を読み込めません</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 の %2 行目: %3</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2 columns</source>
        <translation>ヘッダーの列は %2 個ですが、フィールドが %1 個あります</translation>
    </message>
    <message>
        <source>%1 was already written for an earlier row</source>
        <translation>%1 は前の行ですでに書き込まれています</translation>
    </message>
    <message>
        <source>%1 row: %2 written, %3 refused</source>
        <translation>%1 行: %2 件書き込み、%3 件拒否</translation>
    </message>
    <message>
        <source>%1 rows: %2 written, %3 refused</source>
        <translation>%1 行: %2 件書き込み、%3 件拒否</translation>
    </message>
    <message>
        <source>The logo file to write; with --each it names a ${column} so that every row gets its own file.</source>
        <translation>書き込むロゴファイル。--each では各行が別のファイルになるよう ${column} を含めます。</translation>
    </message>
    <message>
        <source>The value of ${NAME} in texts, picture paths and -o (repeatable).</source>
        <translation>テキスト、画像のパス、-o の中の ${NAME} の値 (複数指定可)。</translation>
    </message>
    <message>
        <source>One logo per row of a CSV table (UTF-8, a header row naming the columns); ${column} takes the row&apos;s value.</source>
        <translation>CSV 表の1行ごとに1つのロゴを作ります (UTF-8、先頭行に列名)。${column} はその行の値になります。</translation>
    </message>
    <message>
        <source>The logo as JSON, as vrnl dump writes it (docs/logo-json.md).</source>
        <translation>vrnl dump が書き出す形式の JSON のロゴ (docs/logo-json.md)。</translation>
    </message>
    <message>
        <source>give exactly one TEMPLATE.json</source>
        <translation>TEMPLATE.json を1つだけ指定してください</translation>
    </message>
    <message>
        <source>-o FILE.qlf is required</source>
        <translation>-o FILE.qlf が必要です</translation>
    </message>
    <message>
        <source>with --each, -o names a ${column} so that the rows do not overwrite one another</source>
        <translation>--each では、行どうしが上書きし合わないよう -o に ${column} を含めてください</translation>
    </message>
    <message>
        <source>The result: a BMP file (may name SOURCE), or with --key a command file (.bin).</source>
        <translation>出力先: BMP ファイル (SOURCE と同じでも可)、--key を付けるとコマンドファイル (.bin)。</translation>
    </message>
    <message>
        <source>Result width in dots (default: the source&apos;s).</source>
        <translation>出力の幅 (ドット、既定: 元画像の幅)。</translation>
    </message>
    <message>
        <source>Result height in dots (default: the source&apos;s).</source>
        <translation>出力の高さ (ドット、既定: 元画像の高さ)。</translation>
    </message>
    <message>
        <source>1 or 2 inks (default: the number of --colours, else 1).</source>
        <translation>インク数 1 または 2 (既定: --colours の色数、なければ 1)。</translation>
    </message>
    <message>
        <source>Ink colours Black, Red, Green, Blue (default Black, or Black,Red).</source>
        <translation>インクの色 Black, Red, Green, Blue (既定 Black、または Black,Red)。</translation>
    </message>
    <message>
        <source>0 grey levels, 1 ordered dither, 2 error diffusion (default 0).</source>
        <translation>0 階調、1 組織的ディザ、2 誤差拡散 (既定 0)。</translation>
    </message>
    <message>
        <source>Tone levels 1..5 of red, green, blue (default 3,3,3).</source>
        <translation>赤、緑、青の補正レベル 1..5 (既定 3,3,3)。</translation>
    </message>
    <message>
        <source>Colour per brightness level: auto, or manual: with eight slider positions from dark to bright (0 1st colour, 1 2nd colour, 2 white; one ink: 0 ink, 1 or 2 white). Manual works with method 0.</source>
        <translation>明るさのレベルごとの色: auto、または manual: に暗い方から明るい方へ8つのスライダー位置 (0 第1色、1 第2色、2 白; 1インクでは 0 インク、1 か 2 白)。manual は method 0 のときに有効です。</translation>
    </message>
    <message>
        <source>The eight raw level-table entries (decimal or 0x-hex); implies manual attachment unless --attach is given.</source>
        <translation>レベル表の8つの値をそのまま指定 (10進数または 0x 付き16進数)。--attach がなければ手動の割り当てになります。</translation>
    </message>
    <message>
        <source>Folder of the printer definition files (*.DEF).</source>
        <translation>プリンタ定義ファイル (*.DEF) のフォルダ。</translation>
    </message>
    <message>
        <source>Printer model by its definition name (default: the first).</source>
        <translation>定義名によるプリンタ機種 (既定: 最初の機種)。</translation>
    </message>
    <message>
        <source>Paper width item of the definition, e.g. 80mm.</source>
        <translation>定義の用紙幅の項目 (例: 80mm)。</translation>
    </message>
    <message>
        <source>Resolution of the definition in dots per inch.</source>
        <translation>定義の解像度 (dpi)。</translation>
    </message>
    <message>
        <source>1st colour item of the definition.</source>
        <translation>定義の第1色の項目。</translation>
    </message>
    <message>
        <source>2nd colour item of the definition (None for one ink).</source>
        <translation>定義の第2色の項目 (1インクなら None)。</translation>
    </message>
    <message>
        <source>Fit the picture to the paper&apos;s width.</source>
        <translation>画像を用紙幅に合わせます。</translation>
    </message>
    <message>
        <source>Write the command file that registers the picture under this two-character NV graphics key.</source>
        <translation>この2文字の NV グラフィックスのキーで画像を登録するコマンドファイルを書き出します。</translation>
    </message>
    <message>
        <source>A .bmp, .rle or .jpg picture, or a .qlf logo file.</source>
        <translation>.bmp, .rle, .jpg の画像、または .qlf のロゴファイル。</translation>
    </message>
    <message>
        <source>--%1 does not go with the printer options or a logo file</source>
        <translation>--%1 はプリンタのオプションやロゴファイルとは一緒に使えません</translation>
    </message>
    <message>
        <source>--%1 wants a number, not &apos;%2&apos;</source>
        <translation>--%1 には数値を指定してください (&apos;%2&apos; は不可)</translation>
    </message>
    <message>
        <source>--colours takes one or two colours</source>
        <translation>--colours には1色か2色を指定してください</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos; (Black, Red, Green or Blue)</source>
        <translation>不明な色 &apos;%1&apos; (Black, Red, Green, Blue のいずれか)</translation>
    </message>
    <message>
        <source>--inks is 1 or 2</source>
        <translation>--inks は 1 か 2 です</translation>
    </message>
    <message>
        <source>--colours names %1 colour(s) for %2 ink(s)</source>
        <translation>--colours の色数 %1 がインク数 %2 と合いません</translation>
    </message>
    <message>
        <source>--levels wants three numbers R,G,B</source>
        <translation>--levels には3つの数値 R,G,B を指定してください</translation>
    </message>
    <message>
        <source>--attach is auto or manual:P1,..,P8</source>
        <translation>--attach は auto か manual:P1,..,P8 です</translation>
    </message>
    <message>
        <source>give either --attach manual: or --table, not both</source>
        <translation>--attach manual: と --table はどちらか一方だけ指定してください</translation>
    </message>
    <message>
        <source>--attach manual: wants eight slider positions</source>
        <translation>--attach manual: には8つのスライダー位置を指定してください</translation>
    </message>
    <message>
        <source>slider positions are 0, 1 or 2</source>
        <translation>スライダー位置は 0, 1, 2 のいずれかです</translation>
    </message>
    <message>
        <source>--table wants eight entries</source>
        <translation>--table には8つの値を指定してください</translation>
    </message>
    <message>
        <source>level-table entries are 16-bit values</source>
        <translation>レベル表の値は16ビットの値です</translation>
    </message>
    <message>
        <source>give exactly one SOURCE picture</source>
        <translation>元画像 SOURCE を1つだけ指定してください</translation>
    </message>
    <message>
        <source>the printer has no %1 item &apos;%2&apos;</source>
        <translation>プリンタに %1 の項目 &apos;%2&apos; はありません</translation>
    </message>
    <message>
        <source>no printer definition files found</source>
        <translation>プリンタ定義ファイルが見つかりません</translation>
    </message>
    <message>
        <source>no printer definition named &apos;%1&apos;</source>
        <translation>&apos;%1&apos; という名前のプリンタ定義はありません</translation>
    </message>
    <message>
        <source>the printer has no resolution &apos;%1&apos;</source>
        <translation>プリンタに解像度 &apos;%1&apos; はありません</translation>
    </message>
    <message>
        <source>the printer definition &apos;%1&apos; gives no printable width</source>
        <translation>プリンタ定義 &apos;%1&apos; に印刷可能な幅がありません</translation>
    </message>
    <message>
        <source>give exactly one SOURCE picture or logo file</source>
        <translation>元画像かロゴファイル SOURCE を1つだけ指定してください</translation>
    </message>
    <message>
        <source>give the result file with -o OUT.bmp</source>
        <translation>出力ファイルを -o OUT.bmp で指定してください</translation>
    </message>
    <message>
        <source>a command file needs the key: --key XY</source>
        <translation>コマンドファイルにはキーが必要です: --key XY</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>専用の一時フォルダを作れません</translation>
    </message>
    <message>
        <source>Turns a picture into the printer&apos;s 1-ink or 2-ink BMP, or with --key into the command file that registers it.</source>
        <translation>画像をプリンタ用の1インクまたは2インクの BMP に変換します。--key を付けると、それを登録するコマンドファイルにします。</translation>
    </message>
    <message>
        <source>a double quote out of place in field %1</source>
        <translation>フィールド %1 の二重引用符の位置が正しくありません</translation>
    </message>
    <message>
        <source>a quoted field that starts in row %1 never ends</source>
        <translation>%1 行目から始まる引用符付きのフィールドが閉じていません</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>ファイルが UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>the file has no header row naming the columns</source>
        <translation>ファイルに列名を示すヘッダー行がありません</translation>
    </message>
    <message>
        <source>header row: %1</source>
        <translation>ヘッダー行: %1</translation>
    </message>
    <message>
        <source>the header row has a column without a name</source>
        <translation>ヘッダー行に名前のない列があります</translation>
    </message>
    <message>
        <source>the header row names the column &quot;%1&quot; twice</source>
        <translation>ヘッダー行に列 &quot;%1&quot; が2回あります</translation>
    </message>
    <message>
        <source>The PNG picture to write.</source>
        <translation>書き出す PNG 画像。</translation>
    </message>
    <message>
        <source>A printer command file (.bin).</source>
        <translation>プリンタのコマンドファイル (.bin)。</translation>
    </message>
    <message>
        <source>give exactly one FILE</source>
        <translation>FILE を1つだけ指定してください</translation>
    </message>
    <message>
        <source>-o OUT.png is required</source>
        <translation>-o OUT.png が必要です</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Write the JSON to FILE.json instead of standard output; the pictures go beside it as NAME-1.bmp, NAME-2.bmp, ...</source>
        <translation>JSON を標準出力ではなく FILE.json に書き出します。画像はその隣に NAME-1.bmp, NAME-2.bmp, ... として置かれます</translation>
    </message>
    <message>
        <source>The logo file.</source>
        <translation>ロゴファイル。</translation>
    </message>
    <message>
        <source>give exactly one logo file</source>
        <translation>ロゴファイルを1つだけ指定してください</translation>
    </message>
    <message>
        <source>%1: a record ends before the data it announces</source>
        <translation>%1: レコードが、示されたデータより前で終わっています</translation>
    </message>
    <message>
        <source>the JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Prints the size and ink rates of a printer picture.</source>
        <translation>プリンタ用画像のサイズとインク率を表示します。</translation>
    </message>
    <message>
        <source>The printer&apos;s resolution in dots per inch.</source>
        <translation>プリンタの解像度 (dpi)。</translation>
    </message>
    <message>
        <source>The 1st colour.</source>
        <translation>第1色。</translation>
    </message>
    <message>
        <source>The 2nd colour (default None).</source>
        <translation>第2色 (既定 None)。</translation>
    </message>
    <message>
        <source>A printer picture (.bmp).</source>
        <translation>プリンタ用画像 (.bmp)。</translation>
    </message>
    <message>
        <source>give --resolution and --first</source>
        <translation>--resolution と --first を指定してください</translation>
    </message>
    <message>
        <source>--resolution wants dots per inch, not &apos;%1&apos;</source>
        <translation>--resolution には dpi を指定してください (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos; (Black, Red, Green, Blue or None)</source>
        <translation>不明な色 &apos;%1&apos; (Black, Red, Green, Blue, None のいずれか)</translation>
    </message>
    <message>
        <source>no keys</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>turn a picture or logo file into the printer&apos;s BMP, or with --key its command file</source>
        <translation>画像やロゴファイルをプリンタ用の BMP に、--key 付きならコマンドファイルに変換</translation>
    </message>
    <message>
        <source>show the size and ink rates of a printer picture</source>
        <translation>プリンタ用画像のサイズとインク率を表示</translation>
    </message>
    <message>
        <source>convert a picture or logo file and store it in the printer&apos;s NV graphics under a key</source>
        <translation>画像やロゴファイルを変換し、キーを付けてプリンタの NV グラフィックスに登録</translation>
    </message>
    <message>
        <source>convert a picture or logo file and print it once</source>
        <translation>画像やロゴファイルを変換して1回印刷</translation>
    </message>
    <message>
        <source>list the NV graphics keys the printer holds</source>
        <translation>プリンタに登録されている NV グラフィックスのキーを一覧表示</translation>
    </message>
    <message>
        <source>show the printer&apos;s remaining NV graphics memory</source>
        <translation>プリンタの NV グラフィックスメモリの残りを表示</translation>
    </message>
    <message>
        <source>print the NV graphics stored under a key</source>
        <translation>キーで登録された NV グラフィックスを印刷</translation>
    </message>
    <message>
        <source>delete the NV graphics stored under a key</source>
        <translation>キーで登録された NV グラフィックスを削除</translation>
    </message>
    <message>
        <source>write a logo file as JSON, its pictures as BMP files beside it</source>
        <translation>ロゴファイルを JSON に、その画像を隣の BMP ファイルに書き出し</translation>
    </message>
    <message>
        <source>make logo files from JSON, filling ${NAME} from --set or each row of a CSV table</source>
        <translation>JSON からロゴファイルを作成 (${NAME} は --set か CSV 表の各行で置き換え)</translation>
    </message>
    <message>
        <source>draw what a printer command file defines as a PNG picture</source>
        <translation>プリンタのコマンドファイルが定義する画像を PNG に描画</translation>
    </message>
    <message>
        <source>run a virtual QX printer on a pseudo-terminal or TCP port</source>
        <translation>疑似端末または TCP ポートで仮想 QX プリンタを動かす</translation>
    </message>
    <message>
        <source>Usage: vrnl COMMAND [options]</source>
        <translation>使い方: vrnl コマンド [オプション]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Run &apos;vrnl COMMAND --help&apos; for the options of a command.</source>
        <translation>各コマンドのオプションは &apos;vrnl コマンド --help&apos; で表示されます。</translation>
    </message>
    <message>
        <source>vrnl: unknown command &apos;%1&apos;</source>
        <translation>vrnl: 不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Show these options.</source>
        <translation>このオプション一覧を表示します。</translation>
    </message>
    <message>
        <source>Usage: vrnl %1 [options] %2</source>
        <translation>使い方: vrnl %1 [オプション] %2</translation>
    </message>
    <message>
        <source>Try &apos;vrnl %1 --help&apos;.</source>
        <translation>&apos;vrnl %1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>the conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>the source is not a .bmp, .rle or .jpg picture</source>
        <translation>元画像が .bmp, .rle, .jpg の画像ではありません</translation>
    </message>
    <message>
        <source>a conversion setting is out of range</source>
        <translation>変換の設定が範囲外です</translation>
    </message>
    <message>
        <source>no output file was given</source>
        <translation>出力ファイルが指定されていません</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>cannot create the output file</source>
        <translation>出力ファイルを作成できません</translation>
    </message>
    <message>
        <source>cannot read the source picture</source>
        <translation>元画像を読み込めません</translation>
    </message>
    <message>
        <source>cannot decode the JPEG picture, or there is no temporary folder</source>
        <translation>JPEG 画像を展開できないか、一時フォルダがありません</translation>
    </message>
    <message>
        <source>Print in one ink: 1 or the 1st colour&apos;s name (e.g. Black), 2 or the 2nd colour&apos;s name (e.g. Red).</source>
        <translation>1色のインクで印刷: 1 か第1色の名前 (例: Black)、2 か第2色の名前 (例: Red)。</translation>
    </message>
    <message>
        <source>--monochrome wants an ink of the printer, %1 or %2, not &apos;%3&apos;</source>
        <translation>--monochrome にはプリンタのインク %1 か %2 を指定してください (&apos;%3&apos; は不可)</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 か 2</translation>
    </message>
    <message>
        <source>the printer has no paper width &apos;%1&apos;</source>
        <translation>プリンタに用紙幅 &apos;%1&apos; はありません</translation>
    </message>
    <message>
        <source>--method wants 0, 1 or 2</source>
        <translation>--method には 0, 1, 2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>--levels wants three levels from 1 to 5</source>
        <translation>--levels には 1 から 5 のレベルを3つ指定してください</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 はファイルではなくフォルダです</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>SOURCE is a .bmp, .rle, .jpg or .qlf file</source>
        <translation>SOURCE は .bmp, .rle, .jpg, .qlf のファイルです</translation>
    </message>
    <message>
        <source>give exactly one SOURCE</source>
        <translation>SOURCE を1つだけ指定してください</translation>
    </message>
    <message>
        <source>--host wants HOST or HOST:PORT, not &apos;%1&apos;</source>
        <translation>--host には HOST か HOST:PORT を指定してください (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>--baud wants a speed, not &apos;%1&apos;</source>
        <translation>--baud には通信速度を指定してください (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>The two-character NV graphics key.</source>
        <translation>2文字の NV グラフィックスのキー。</translation>
    </message>
    <message>
        <source>takes no arguments</source>
        <translation>引数は取りません</translation>
    </message>
    <message>
        <source>give exactly one KEY</source>
        <translation>KEY を1つだけ指定してください</translation>
    </message>
    <message>
        <source>Write a command file instead of registering in the printer.</source>
        <translation>プリンタに登録する代わりにコマンドファイルを書き出します。</translation>
    </message>
    <message>
        <source>Delete the graphics a printer holds under the key first, instead of refusing the key.</source>
        <translation>キーを拒否する代わりに、プリンタがそのキーで保持しているグラフィックスを先に削除します。</translation>
    </message>
    <message>
        <source>--key XY is required</source>
        <translation>--key XY が必要です</translation>
    </message>
    <message>
        <source>-o writes one command file; it does not go with --hosts</source>
        <translation>-o はコマンドファイルを1つ書き出すもので、--hosts とは一緒に使えません</translation>
    </message>
    <message>
        <source>cannot read the printer list %1</source>
        <translation>プリンタ一覧 %1 を読み込めません</translation>
    </message>
    <message>
        <source>%1:%2: &quot;%3&quot; is not HOST or HOST:PORT</source>
        <translation>%1:%2: &quot;%3&quot; は HOST でも HOST:PORT でもありません</translation>
    </message>
    <message>
        <source>the printer list %1 names no printer</source>
        <translation>プリンタ一覧 %1 にプリンタがありません</translation>
    </message>
    <message>
        <source>--jobs and --report go with --hosts</source>
        <translation>--jobs と --report は --hosts と一緒に使います</translation>
    </message>
    <message>
        <source>--hosts lists network printers; it does not go with --%1</source>
        <translation>--hosts はネットワークプリンタの一覧で、--%1 とは一緒に使えません</translation>
    </message>
    <message>
        <source>--jobs wants a number from 1 to %1</source>
        <translation>--jobs には 1 から %1 までの数値を指定してください</translation>
    </message>
    <message>
        <source>%1 printer: %2 done, %3 failed</source>
        <translation>プリンタ %1 台: 成功 %2、失敗 %3</translation>
    </message>
    <message>
        <source>%1 printers: %2 done, %3 failed</source>
        <translation>プリンタ %1 台: 成功 %2、失敗 %3</translation>
    </message>
    <message>
        <source>cannot write the report %1</source>
        <translation>レポート %1 を書き込めません</translation>
    </message>
    <message>
        <source>--%1 wants a number from %2, not &apos;%3&apos;</source>
        <translation>--%1 には %2 の数値を指定してください (&apos;%3&apos; は不可)</translation>
    </message>
    <message>
        <source>NV graphics memory in bytes (default 393216).</source>
        <translation>NV グラフィックスメモリのバイト数 (既定 393216)。</translation>
    </message>
    <message>
        <source>Also make PATH a link to the pseudo-terminal.</source>
        <translation>PATH に疑似端末へのリンクも作ります。</translation>
    </message>
    <message>
        <source>Listen on TCP instead of a pseudo-terminal (port 0: any free one).</source>
        <translation>疑似端末の代わりに TCP で待ち受けます (ポート 0: 空いているポート)。</translation>
    </message>
    <message>
        <source>Keys in one key list block (default 20).</source>
        <translation>キー一覧の1ブロックに入るキーの数 (既定 20)。</translation>
    </message>
    <message>
        <source>Write every print as a PNG picture into DIR.</source>
        <translation>印刷のたびに PNG 画像を DIR に書き出します。</translation>
    </message>
    <message>
        <source>Pause before each reply byte, like a slow printer.</source>
        <translation>遅いプリンタのように、応答の各バイトの前で待ちます。</translation>
    </message>
    <message>
        <source>Never reply.</source>
        <translation>応答しません。</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>%1 を作成できません</translation>
    </message>
    <message>
        <source>--listen wants HOST:PORT, not &apos;%1&apos;</source>
        <translation>--listen には HOST:PORT を指定してください (&apos;%1&apos; は不可)</translation>
    </message>
    <message>
        <source>Paper width item, e.g. 80mm.</source>
        <translation>用紙幅の項目 (例: 80mm)。</translation>
    </message>
    <message>
        <source>Resolution in dpi.</source>
        <translation>解像度 (dpi)。</translation>
    </message>
    <message>
        <source>Port item: COMn, LPT1, NET or Veltrodriver (default: the definition&apos;s, or COM1).</source>
        <translation>ポートの項目: COMn, LPT1, NET, Veltrodriver (既定: 定義の設定、なければ COM1)。</translation>
    </message>
    <message>
        <source>Device the serial or parallel port item opens, e.g. /dev/ttyUSB0 or the virtual printer&apos;s link.</source>
        <translation>シリアルやパラレルのポート項目が開くデバイス (例: /dev/ttyUSB0 や仮想プリンタのリンク)。</translation>
    </message>
    <message>
        <source>Network printer address (implies --port NET; default port 9100).</source>
        <translation>ネットワークプリンタのアドレス (--port NET を含む、既定のポートは 9100)。</translation>
    </message>
    <message>
        <source>Print queue of a Veltrodriver port.</source>
        <translation>Veltrodriver ポートの印刷キュー。</translation>
    </message>
    <message>
        <source>Status-monitor library a Veltrodriver port loads.</source>
        <translation>Veltrodriver ポートが読み込むステータスモニタのライブラリ。</translation>
    </message>
    <message>
        <source>Serial speed (default: the definition&apos;s).</source>
        <translation>シリアルの通信速度 (既定: 定義の設定)。</translation>
    </message>
    <message>
        <source>Keep retrying while the printer is busy instead of giving up.</source>
        <translation>プリンタがビジーの間、あきらめずに再試行を続けます。</translation>
    </message>
    <message>
        <source>Do it on every network printer listed in FILE: one HOST[:PORT] a line, # starts a comment.</source>
        <translation>FILE に並べたすべてのネットワークプリンタで実行します: 1行に1つの HOST[:PORT]、# からはコメント。</translation>
    </message>
    <message>
        <source>With --hosts: how many printers are worked on at once (default 8).</source>
        <translation>--hosts と一緒に: 同時に処理するプリンタの台数 (既定 8)。</translation>
    </message>
    <message>
        <source>With --hosts: also write every printer&apos;s result to FILE.json.</source>
        <translation>--hosts と一緒に: 各プリンタの結果を FILE.json にも書き出します。</translation>
    </message>
    <message>
        <source>cannot load the printer and logo commands: %1</source>
        <translation>プリンタとロゴのコマンドを読み込めません: %1</translation>
    </message>
    <message>
        <source>the printer and logo commands in %1 do not belong to this vrnl</source>
        <translation>%1 のプリンタとロゴのコマンドは、この vrnl のものではありません</translation>
    </message>
    <message>
        <source>the printer and logo commands (%1) are not installed beside vrnl</source>
        <translation>プリンタとロゴのコマンド (%1) が vrnl と一緒にインストールされていません</translation>
    </message>
    <message>
        <source>End after receiving N bytes, like a printer switched off in the middle of a job.</source>
        <translation>N バイト受け取ったところで終了します (印刷の途中で電源を切られたプリンタのように)。</translation>
    </message>
</context>
</TS>
