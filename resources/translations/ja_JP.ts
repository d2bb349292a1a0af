<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>致命的なエラー</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>ファイルを開けません</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 ドット/メートルは JPEG ヘッダーに収まりません</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>この種類の画像には校正値を保存できません</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>ゴミ箱フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>ゴミ箱フォルダー %1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc キーで全画面表示を終了します</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>保存されている動画フォルダー「%1」は使用できません。動画は %2 に保存されます。</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>保存されている写真フォルダー「%1」は使用できません。写真は %2 に保存されます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>実寸を確認してください。</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>ピクセル単位のサイズでは倍率を求められません。「単位の設定」で mm、cm または inch を選んでから校正してください。</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>倍率の調整</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>実寸:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>調整後の倍率:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>調整後の倍率を測定倍率に使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>プレビューサイズ</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>写真フォルダー</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>動画フォルダー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>顕微鏡をコンピューターに接続してください！</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>写真は撮影されませんでした。</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>写真を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>動画を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>測定するには、先に校正を行うか、
現在の表示倍率が
撮影する写真に適していることを
確認してください！</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>以前の倍率が見つかりません。
先に校正を行ってください！</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>顕微鏡が見つかりましたが、開けませんでした。</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>顕微鏡が見つかりましたが、開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>毎秒 %1 フレームのフレームレートは再生できません。</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>このファイルは動画ではなく静止画です。</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>このファイルには動画がありません。</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>%1 秒以内に画像が表示されませんでした。</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>このファイルには表示できる画像がありません。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>間隔 (秒):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>録画時間 (秒):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>合計枚数:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>撮影済み:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>開始時刻は現在のシステム時刻より後にしてください！</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>開始まで %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>録画時間は1秒以上にしてください!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>倍率 %1 は写真に保存できる値を超えています。最大は %2 です。</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>...ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>ファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>画像を一覧から削除</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>選択した写真を一覧から削除しますか？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>一覧の %n 個のファイルをゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>%1 をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>%1 を %2 として保存できません: %3。</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot be moved to the trash:
%1
Delete them for good? They cannot be restored.</source>
        <translation>
            <numerusform>%n 個のファイルをゴミ箱に移動できません:
%1
完全に削除しますか？ 元に戻すことはできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>%1 を削除できません: %2。</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>リストファイル %1 は破損しています: %n 件の項目を読み取れました。破損したファイルは %2 として保存されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>リストファイル %1 は破損しており、%2 として保存できません: %3。リストはその上に保存されません。</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>保存する画像がありません。</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>名前が画像形式の拡張子で終わっていません。.jpg、.bmp、.png、.tif のいずれかを使用してください。</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 は画像ファイルではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 を画像として読み込めません。</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 は大きすぎて表示できません: %2*%3 ピクセル。</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>校正値を保存できませんでした</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>校正値を %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>表示サイズの調整</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>倍率: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>倍率の設定</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>倍率のリセット</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>画像の倍率をリセット</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>撮影倍率をリセット</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>任意角度の線分</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>半径指定の円</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>直径指定の円</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>3 点による角度</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>単位の設定</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>線のプロパティ</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>文字のプロパティ</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 は倍率ではありません。画像の倍率はそのままです。</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>正確な倍率を入力してください。そうしないと測定値が正しくなりません！

 倍率の設定:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>画像の倍率を設定</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>撮影倍率を設定</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>画像を保存できませんでした</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>画像を %1 として保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 は表示中の画像です。注釈付きの画像は別の名前で保存してください。</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>録画 %1 を停止しました: ディスクの空きがほとんどありません。</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>録画 %1 を停止しました: ファイルに書き込めませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>画像が変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor はすでに起動しています。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>すでに録画中です</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>録画する画像がありません</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>ディスクの空きがほとんどありません</translation>
    </message>
</context>
</TS>
