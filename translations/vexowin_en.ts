<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>app</name>
    <message>
        <source>エラー</source>
        <extracomment>app/application.cpp, app/command_line.cpp, app/command_session.cpp, app/export.cpp, app/main_commands.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>ファイル名に使えない文字が含まれています。(%1)</source>
        <extracomment>app/application.cpp, app/command_session.cpp</extracomment>
        <translation>The file name holds characters that cannot be used. (%1)</translation>
    </message>
    <message>
        <source>データの一部を読み込めなかったので、変換しません: %1</source>
        <extracomment>app/command_line.cpp</extracomment>
        <translation>Part of the data could not be read, so nothing is converted: %1</translation>
    </message>
    <message>
        <source>vexowin: 画面がないのでウィンドウを開けません ($DISPLAY も $WAYLAND_DISPLAY も空です)。画面なしで使えるのは --export, --report, --convert です</source>
        <extracomment>app/command_line.cpp</extracomment>
        <translation>vexowin: cannot open a window without a display ($DISPLAY and $WAYLAND_DISPLAY are both empty). Without a display, use --export, --report or --convert</translation>
    </message>
    <message>
        <source>オプション %1 には値が要ります</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>不明なオプションです: %1</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>オプション %1 は値をとりません</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>%1 と %2 は一緒に使えません</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>%1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>%1 の値 %2 が正しくありません (%3 … %4)</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>the value %2 of %1 is not valid (%3 … %4)</translation>
    </message>
    <message>
        <source>%1 の値 %2 が正しくありません (png, svg, pdf)</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>the value %2 of %1 is not valid (png, svg, pdf)</translation>
    </message>
    <message>
        <source>%1 は他のオプションやファイルと一緒に使えません</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>%1 cannot be used with other options or files</translation>
    </message>
    <message>
        <source>%1 は --export とだけ使えます</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>%1 can only be used with --export</translation>
    </message>
    <message>
        <source>'--json' は --report とだけ使えます</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>'--json' can only be used with --report</translation>
    </message>
    <message>
        <source>'--dpi' と '--thumbnail' は一緒に使えません</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>'--dpi' and '--thumbnail' cannot be used together</translation>
    </message>
    <message>
        <source>'--thumbnail' は PNG です: '--format' は png だけです</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>'--thumbnail' writes PNG: '--format' can only be png</translation>
    </message>
    <message>
        <source>'-' に書くには --format が要ります</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>writing to '-' needs --format</translation>
    </message>
    <message>
        <source>ファイルは一つだけです: %1</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>only one file may be given: %1</translation>
    </message>
    <message>
        <source>%1 には読むファイルが要ります</source>
        <extracomment>a command-line error, after "vexowin: "; app/command_options.cpp</extracomment>
        <translation>%1 needs a file to read</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>プリンタの設定(&amp;R)...</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>P&amp;rinter Setup...</translation>
    </message>
    <message>
        <source>印刷時の拡大設定</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Print Scaling</translation>
    </message>
    <message>
        <source>エクスポート(&amp;X)...</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀ(&amp;D)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙを開く(&amp;O)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Open Data Files</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙを閉じる(&amp;C)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Close Data Files</translation>
    </message>
    <message>
        <source>表示/非表示切り替え(&amp;D)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Show/Hi&amp;de Entries</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｧｲﾙの編集(&amp;E)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Edit Data Files</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <extracomment>a menu or menu item; app/command_table.cpp, app/main_window.cpp</extracomment>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <extracomment>a menu or menu item; app/command_table.cpp, app/main_window.cpp</extracomment>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>図面コピー(&amp;C)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Copy Picture</translation>
    </message>
    <message>
        <source>データコピー(&amp;D)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Copy &amp;Data</translation>
    </message>
    <message>
        <source>データ貼付け(&amp;P)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Paste Data</translation>
    </message>
    <message>
        <source>グラフの貼付け(&amp;G)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Paste &amp;Graphs</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ(&amp;G)</source>
        <extracomment>a menu or menu item; app/command_table.cpp, app/main_menu.cpp</extracomment>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>新規グラフの追加(&amp;I)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Insert New Graph</translation>
    </message>
    <message>
        <source>グラフの削除(&amp;D)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Delete Graph</translation>
    </message>
    <message>
        <source>グラフの全削除</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Delete All Graphs</translation>
    </message>
    <message>
        <source>グラフの読み込み(&amp;O)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Open Graph</translation>
    </message>
    <message>
        <source>現在のグラフを保存</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Save Current Graph</translation>
    </message>
    <message>
        <source>グラフの上書き保存(&amp;S)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Overwrite &amp;Save</translation>
    </message>
    <message>
        <source>グラフの個別保存</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Save Graph As</translation>
    </message>
    <message>
        <source>名前を付けて全保存(&amp;A)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Save &amp;All As</translation>
    </message>
    <message>
        <source>データと共に保存(&amp;W)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Save &amp;With Data</translation>
    </message>
    <message>
        <source>ﾃﾝﾌﾟﾚｰﾄの設定(&amp;T)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Set &amp;Template</translation>
    </message>
    <message>
        <source>グラフの拡大/縮小(&amp;Z)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Zoom Graph</translation>
    </message>
    <message>
        <source>グラフの全表示</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Show All Graphs</translation>
    </message>
    <message>
        <source>グラフの個別表示</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Show One Graph</translation>
    </message>
    <message>
        <source>軸(&amp;S)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>A&amp;xes</translation>
    </message>
    <message>
        <source>トリミング(&amp;T)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Trimming</translation>
    </message>
    <message>
        <source>挿入(&amp;I)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>X軸タイトル(&amp;X)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;X Axis Title</translation>
    </message>
    <message>
        <source>Y軸タイトル(&amp;Y)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Y Axis Title</translation>
    </message>
    <message>
        <source>その他の文字(&amp;O)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Other Text</translation>
    </message>
    <message>
        <source>クリップボードからの貼付け</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Paste from Clipboard</translation>
    </message>
    <message>
        <source>凡例(&amp;E)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>L&amp;egend</translation>
    </message>
    <message>
        <source>左端そろえ(&amp;L)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Align &amp;Left</translation>
    </message>
    <message>
        <source>両端ぞろえ(&amp;C)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Align &amp;Centre</translation>
    </message>
    <message>
        <source>右端そろえ(&amp;R)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Align &amp;Right</translation>
    </message>
    <message>
        <source>矢印(&amp;A)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Arrow</translation>
    </message>
    <message>
        <source>枠(&amp;R)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>解析(&amp;A)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>最小二乗(&amp;L)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Least Squares</translation>
    </message>
    <message>
        <source>多項式(&amp;P)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Polynomial</translation>
    </message>
    <message>
        <source>指数(&amp;E)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Exponential</translation>
    </message>
    <message>
        <source>対数(&amp;L)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Logarithmic</translation>
    </message>
    <message>
        <source>べき</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Power</translation>
    </message>
    <message>
        <source>一般関数(&amp;F)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>General &amp;Function</translation>
    </message>
    <message>
        <source>値評価</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Evaluate Fit</translation>
    </message>
    <message>
        <source>３次スプライン(&amp;S)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Cubic &amp;Spline</translation>
    </message>
    <message>
        <source>ﾊﾟﾗﾒﾄﾘｯｸｽﾌﾟﾗｲﾝ</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Parametric Spline</translation>
    </message>
    <message>
        <source>ﾊﾟﾗﾒﾄﾘｯｸｽﾌﾟﾗｲﾝ(閉曲線)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Parametric Spline (Closed)</translation>
    </message>
    <message>
        <source>特殊処理(&amp;E)</source>
        <extracomment>a menu or menu item; app/command_table.cpp, app/main_menu.cpp</extracomment>
        <translation>&amp;Extensions</translation>
    </message>
    <message>
        <source>任意関数描画(&amp;A)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Dr&amp;aw Function</translation>
    </message>
    <message>
        <source>定数設定(&amp;P)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Constant &amp;Parameters</translation>
    </message>
    <message>
        <source>四則計算機</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>その他(&amp;O)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>一時ディレクトリ</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Temporary Folder</translation>
    </message>
    <message>
        <source>ワイルドカード</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Wildcard</translation>
    </message>
    <message>
        <source>ファイルの読込み方</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Reading Data Files</translation>
    </message>
    <message>
        <source>サブスクリプトの設定</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Subscripts</translation>
    </message>
    <message>
        <source>表示の拡大/縮小(&amp;Z)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Zoom Display</translation>
    </message>
    <message>
        <source>拡大表示</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>縮小表示</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>ページ全体を表示</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Fit Page to Window</translation>
    </message>
    <message>
        <source>背景色(&amp;C)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Background &amp;Colour</translation>
    </message>
    <message>
        <source>クリッピング(&amp;C)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Clipping</translation>
    </message>
    <message>
        <source>データファイルを監視(&amp;W)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Watch Data Files</translation>
    </message>
    <message>
        <source>復元コピーの間隔(&amp;R)...</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Recovery Copy Interval...</translation>
    </message>
    <message>
        <source>スナップ(&amp;G)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Snap to &amp;Grid</translation>
    </message>
    <message>
        <source>なし</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>&amp;1mm単位</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;1 mm</translation>
    </message>
    <message>
        <source>&amp;2mm単位</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;2 mm</translation>
    </message>
    <message>
        <source>&amp;5mm単位</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;5 mm</translation>
    </message>
    <message>
        <source>エディタの登録(&amp;E)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Register &amp;Editor</translation>
    </message>
    <message>
        <source>表示言語</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>自動</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>日本語</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>設定の保存</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>Save Settings</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>VexoWinについて(&amp;A)</source>
        <extracomment>a menu or menu item; app/command_table.cpp</extracomment>
        <translation>&amp;About VexoWin</translation>
    </message>
    <message>
        <source>「%1」をエディタで開きました。
保存するたびにグラフを描き直します。編集が終わったら［編集終了］を押してください。</source>
        <extracomment>app/editor_run.cpp</extracomment>
        <translation>“%1” is open in the editor.
The graph is redrawn each time the file is saved. When you have finished, press [End Editing].</translation>
    </message>
    <message>
        <source>編集終了</source>
        <extracomment>app/editor_run.cpp</extracomment>
        <translation>End Editing</translation>
    </message>
    <message>
        <source>出力の形式がわかりません (.png, .svg, .pdf): %1</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>Unknown output format (.png, .svg, .pdf): %1</translation>
    </message>
    <message>
        <source>サムネイルは 16 … 4096 ピクセルの PNG です</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>A thumbnail is a PNG of 16 … 4096 pixels</translation>
    </message>
    <message>
        <source>グラフ %1 はありません</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>There is no graph %1</translation>
    </message>
    <message>
        <source>解像度は %1 … %2 dpi です</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>The resolution must be %1 … %2 dpi</translation>
    </message>
    <message>
        <source>%1 × %2 ピクセル</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>画像が大きすぎます: %1 (上限 %2 メガピクセル)</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>The image is too large: %1 (at most %2 megapixels)</translation>
    </message>
    <message>
        <source>画像のメモリが足りません: %1</source>
        <extracomment>app/export.cpp</extracomment>
        <translation>Not enough memory for the image: %1</translation>
    </message>
    <message>
        <source>フォント</source>
        <extracomment>app/font_colour_dialog.cpp</extracomment>
        <translation>Font</translation>
    </message>
    <message>
        <source>色(&amp;C):</source>
        <extracomment>app/font_colour_dialog.cpp</extracomment>
        <translation>&amp;Colour:</translation>
    </message>
    <message>
        <source>VexoWin ヘルプ</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>VexoWin Help</translation>
    </message>
    <message>
        <source>目次</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>Contents</translation>
    </message>
    <message>
        <source>探す言葉</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>Words to find</translation>
    </message>
    <message>
        <source>検索</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>Search</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>◀ 戻る</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>進む ▶</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>見つかりませんでした</source>
        <extracomment>app/help_window.cpp</extracomment>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>現在選択中のグラフしかセーブしません</source>
        <extracomment>app/main_commands.cpp</extracomment>
        <translation>Only the current graph will be saved</translation>
    </message>
    <message>
        <source>表示言語は次回の起動から切り替わります。</source>
        <extracomment>app/main_commands.cpp</extracomment>
        <translation>The language changes the next time VexoWin starts.</translation>
    </message>
    <message>
        <source>%1 が見つかりません</source>
        <extracomment>app/main_commands.cpp</extracomment>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>元に戻す: %1(&amp;U)</source>
        <extracomment>app/main_window.cpp</extracomment>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>やり直し: %1(&amp;R)</source>
        <extracomment>app/main_window.cpp</extracomment>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>%1 は変更されています
更新しますか?</source>
        <extracomment>app/main_window.cpp</extracomment>
        <translation>%1 has been changed.
Update it?</translation>
    </message>
    <message>
        <source>%1 は変更されています
保存しますか?</source>
        <extracomment>app/main_window.cpp</extracomment>
        <translation>%1 has been changed.
Save it?</translation>
    </message>
    <message>
        <source>ファイルのドロップ</source>
        <extracomment>app/main_window.cpp</extracomment>
        <translation>Drop Files</translation>
    </message>
    <message>
        <source>確認</source>
        <extracomment>app/picture_copy.cpp, app/printing.cpp</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>CRT上に表示されていない
グラフもコピーされます</source>
        <extracomment>app/picture_copy.cpp</extracomment>
        <translation>Graphs that are not shown on the screen
are copied too</translation>
    </message>
    <message>
        <source>印刷</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/printing.cpp, app/tool_bar.cpp</extracomment>
        <translation>Print</translation>
    </message>
    <message>
        <source>中止</source>
        <extracomment>app/printing.cpp</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>印刷中:</source>
        <extracomment>app/printing.cpp</extracomment>
        <translation>Printing:</translation>
    </message>
    <message>
        <source>CRT上に表示されていない
グラフも印刷されます</source>
        <extracomment>app/printing.cpp</extracomment>
        <translation>Graphs that are not shown on the screen
are printed too</translation>
    </message>
    <message>
        <source>%1
フォルダが見つかりません。</source>
        <extracomment>app/qt_services.cpp</extracomment>
        <translation>%1
Folder not found.</translation>
    </message>
    <message>
        <source>%1
は読み取り専用です。別の名前を指定してください。</source>
        <extracomment>app/qt_services.cpp</extracomment>
        <translation>%1
is read-only. Please choose another name.</translation>
    </message>
    <message>
        <source>マニュアルがインストールされていないため、ヘルプを表示できません。</source>
        <extracomment>app/qt_services.cpp</extracomment>
        <translation>Help cannot be shown because the manual is not installed.</translation>
    </message>
    <message>
        <source>全消去</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Open File</translation>
    </message>
    <message>
        <source>プレビュー</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Preview</translation>
    </message>
    <message>
        <source>文字の挿入</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Insert Text</translation>
    </message>
    <message>
        <source>枠の挿入</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Insert Rectangle</translation>
    </message>
    <message>
        <source>矢印の挿入</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Insert Arrow</translation>
    </message>
    <message>
        <source>トリミング</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Trimming</translation>
    </message>
    <message>
        <source>再描画</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>ヘルプを開く</source>
        <extracomment>a tool-bar button's help, shown in the status bar; app/tool_bar.cpp</extracomment>
        <translation>Open Help</translation>
    </message>
    <message>
        <source>詳しくは vexowin --help</source>
        <extracomment>app/usage_text.h</extracomment>
        <translation>See vexowin --help for more</translation>
    </message>
    <message>
        <source>vexowin: ウィンドウの部分を読み込めません: %1</source>
        <extracomment>app/window_library.cpp</extracomment>
        <translation>vexowin: cannot load the window part of the program: %1</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Vexo for Windows について</source>
        <extracomment>dialogs/about_dialog.cpp</extracomment>
        <translation>About VexoWin</translation>
    </message>
    <message>
        <source>凡例をつけるメモリー</source>
        <extracomment>dialogs/annotation_insertion.cpp</extracomment>
        <translation>Entries to Put in the Legend</translation>
    </message>
    <message>
        <source>修正する文字列の選択</source>
        <extracomment>dialogs/annotation_lists.cpp</extracomment>
        <translation>Choose the Text to Edit</translation>
    </message>
    <message>
        <source>修正するドットの選択</source>
        <extracomment>dialogs/annotation_lists.cpp</extracomment>
        <translation>Choose the Dot to Edit</translation>
    </message>
    <message>
        <source>修正する枠の選択</source>
        <extracomment>dialogs/annotation_lists.cpp</extracomment>
        <translation>Choose the Rectangle to Edit</translation>
    </message>
    <message>
        <source>修正する図の選択</source>
        <extracomment>dialogs/annotation_lists.cpp</extracomment>
        <translation>Choose the Figure to Edit</translation>
    </message>
    <message>
        <source>修正する矢印の選択</source>
        <extracomment>dialogs/annotation_lists.cpp</extracomment>
        <translation>Choose the Arrow to Edit</translation>
    </message>
    <message>
        <source>X軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_dialog.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>X axis</translation>
    </message>
    <message>
        <source>Y軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_dialog.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>U軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_dialog.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>U axis</translation>
    </message>
    <message>
        <source>R軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_dialog.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>R axis</translation>
    </message>
    <message>
        <source>U軸も同じ</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>Same for U axis</translation>
    </message>
    <message>
        <source>R軸も同じ</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>Same for R axis</translation>
    </message>
    <message>
        <source>X軸も同じ</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>Same as X axis</translation>
    </message>
    <message>
        <source>Y軸も同じ</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>Same as Y axis</translation>
    </message>
    <message>
        <source>&amp;X軸の設定</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>&amp;X Axis Settings</translation>
    </message>
    <message>
        <source>&amp;Y軸の設定</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>&amp;Y Axis Settings</translation>
    </message>
    <message>
        <source>&amp;U軸の設定</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>&amp;U Axis Settings</translation>
    </message>
    <message>
        <source>&amp;R軸の設定</source>
        <extracomment>dialogs/axis_dialog.cpp</extracomment>
        <translation>&amp;R Axis Settings</translation>
    </message>
    <message>
        <source>おまかせ</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>目盛線の設定</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_tick_dialogs.cpp, dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Tick Lines</translation>
    </message>
    <message>
        <source>目盛数字の設定</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_tick_dialogs.cpp, dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Tick Labels</translation>
    </message>
    <message>
        <source>主目盛の線幅</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Major tick line width</translation>
    </message>
    <message>
        <source>副目盛の線幅</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Minor tick line width</translation>
    </message>
    <message>
        <source>主目盛の長さ</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Major tick length</translation>
    </message>
    <message>
        <source>副目盛の長さ</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Minor tick length</translation>
    </message>
    <message>
        <source>主目盛のﾋﾟｯﾁ</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Major tick pitch</translation>
    </message>
    <message>
        <source>副目盛のﾋﾟｯﾁ</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Minor tick pitch</translation>
    </message>
    <message>
        <source>描画範囲(%)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_tick_dialogs.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Drawn range (%)</translation>
    </message>
    <message>
        <source>位置ｼﾌﾄ</source>
        <extracomment>dialogs/axis_tick_dialogs.cpp</extracomment>
        <translation>Position shift</translation>
    </message>
    <message>
        <source>目盛始め</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_tick_dialogs.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>First label</translation>
    </message>
    <message>
        <source>個数</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_tick_dialogs.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Count</translation>
    </message>
    <message>
        <source>間隔</source>
        <extracomment>a dialog form's caption, label or button; dialogs/axis_tick_dialogs.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Interval</translation>
    </message>
    <message>
        <source>%1バイトを超える分を切り捨てました</source>
        <extracomment>dialogs/bound_dialog.cpp</extracomment>
        <translation>The text beyond %1 bytes was cut off</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰ指定</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>User defined</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <extracomment>dialogs/data_file_commands.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>vexoﾌｧｲﾙ (*.1)</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>vexo Files (*.1)</translation>
    </message>
    <message>
        <source>Close するファイル</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>Files to Close</translation>
    </message>
    <message>
        <source>%1個のファイルをCloseします</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>Close %1 file(s)?</translation>
    </message>
    <message>
        <source>Update するファイル</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>Files to Update</translation>
    </message>
    <message>
        <source>先頭にするファイル</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>File to Move to the Top</translation>
    </message>
    <message>
        <source>編集するファイル</source>
        <extracomment>dialogs/data_file_commands.cpp</extracomment>
        <translation>File to Edit</translation>
    </message>
    <message>
        <source>表示するファイルの選択</source>
        <extracomment>dialogs/data_operations.cpp</extracomment>
        <translation>Choose the Files to Show</translation>
    </message>
    <message>
        <source>値を読むファイルの選択</source>
        <extracomment>dialogs/data_operations.cpp</extracomment>
        <translation>Choose the File to Read Values From</translation>
    </message>
    <message>
        <source>セーブするデータの選択</source>
        <extracomment>dialogs/data_operations.cpp</extracomment>
        <translation>Choose the Data to Save</translation>
    </message>
    <message>
        <source>クリップボードへコピーするデータの選択</source>
        <extracomment>dialogs/data_operations.cpp</extracomment>
        <translation>Choose the Data to Copy to the Clipboard</translation>
    </message>
    <message>
        <source>区点</source>
        <extracomment>dialogs/dot_dialog.cpp</extracomment>
        <translation>Code point</translation>
    </message>
    <message>
        <source>長さ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/dot_dialog.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Length</translation>
    </message>
    <message>
        <source>点の描き方</source>
        <extracomment>dialogs/dot_dialog.cpp</extracomment>
        <translation>Dot Style</translation>
    </message>
    <message>
        <source>線幅</source>
        <extracomment>a dialog form's caption, label or button; dialogs/dot_dialog.cpp, dialogs/entry_dialog.cpp, dialogs/frame_dialog.cpp, dialogs/qt/analysis_forms.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/axis_tick_forms.cpp, dialogs/qt/entry_dialog_form.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>Line width</translation>
    </message>
    <message>
        <source>サイズ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/dot_dialog.cpp, dialogs/entry_dialog.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Size</translation>
    </message>
    <message>
        <source>ピッチ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/dot_dialog.cpp, dialogs/entry_dialog.cpp, dialogs/qt/analysis_forms.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>位置 X</source>
        <extracomment>dialogs/dot_dialog.cpp, dialogs/text_dialog.cpp</extracomment>
        <translation>Position X</translation>
    </message>
    <message>
        <source>位置 Y</source>
        <extracomment>dialogs/dot_dialog.cpp, dialogs/text_dialog.cpp</extracomment>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>エディタ「%1」は端末の中で動くエディタですが、端末エミュレータ (x-terminal-emulator) が見つからないため起動できません。</source>
        <extracomment>dialogs/editor_command.cpp</extracomment>
        <translation>The editor “%1” runs in a terminal, but it cannot be started because no terminal emulator (x-terminal-emulator) was found.</translation>
    </message>
    <message>
        <source>エディタ「%1」を起動できません。</source>
        <extracomment>dialogs/editor_command.cpp</extracomment>
        <translation>The editor “%1” cannot be started.</translation>
    </message>
    <message>
        <source>
「その他(&amp;O)」メニューの「エディタの登録(&amp;E)」で、ウィンドウを開くエディタ (gedit、kate、mousepad など) を選んでください。</source>
        <extracomment>dialogs/editor_command.cpp</extracomment>
        <translation>
Please choose an editor that opens a window (gedit, kate, mousepad, …) with “Register &amp;Editor” in the “&amp;Options” menu.</translation>
    </message>
    <message>
        <source>中塗</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Filled</translation>
    </message>
    <message>
        <source>中空</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hollow</translation>
    </message>
    <message>
        <source>ﾊｯﾁ1</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hatch 1</translation>
    </message>
    <message>
        <source>ﾊｯﾁ2</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hatch 2</translation>
    </message>
    <message>
        <source>ﾊｯﾁ3</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hatch 3</translation>
    </message>
    <message>
        <source>ﾊｯﾁ4</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hatch 4</translation>
    </message>
    <message>
        <source>ﾊｯﾁ5</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hatch 5</translation>
    </message>
    <message>
        <source>ﾊｯﾁ6</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Hatch 6</translation>
    </message>
    <message>
        <source>参照するファイル</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>File to Read</translation>
    </message>
    <message>
        <source>読み取り情報</source>
        <extracomment>dialogs/entry_dialog.cpp</extracomment>
        <translation>Reading Details</translation>
    </message>
    <message>
        <source>エクスポート</source>
        <extracomment>dialogs/export_dialog.h</extracomment>
        <translation>Export</translation>
    </message>
    <message>
        <source>枠の設定</source>
        <extracomment>dialogs/frame_dialog.cpp</extracomment>
        <translation>Rectangle Settings</translation>
    </message>
    <message>
        <source>Data Mask の選択</source>
        <extracomment>dialogs/mask_dialog.cpp</extracomment>
        <translation>Choose the Data Mask</translation>
    </message>
    <message>
        <source>一時ファイル用ディレクトリ</source>
        <extracomment>dialogs/option_commands.cpp</extracomment>
        <translation>Folder for Temporary Files</translation>
    </message>
    <message>
        <source>ワイルドカードの設定</source>
        <extracomment>dialogs/option_commands.cpp</extracomment>
        <translation>Wildcard Settings</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*)</source>
        <extracomment>dialogs/option_commands.cpp</extracomment>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>復元コピーを作る間隔 (0～%1 秒、0 で作らない)</source>
        <extracomment>dialogs/option_commands.cpp</extracomment>
        <translation>Interval between recovery copies (0 to %1 seconds, 0: none)</translation>
    </message>
    <message>
        <source>復元コピーの間隔</source>
        <extracomment>dialogs/option_commands.cpp</extracomment>
        <translation>Recovery Copy Interval</translation>
    </message>
    <message>
        <source>確認</source>
        <extracomment>a dialog form's caption, label or button; dialogs/option_commands.cpp, dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>入力値が不正です</source>
        <extracomment>dialogs/option_commands.cpp</extracomment>
        <translation>The value entered is not valid</translation>
    </message>
    <message>
        <source>値を読む</source>
        <extracomment>dialogs/read_data_dialog.cpp</extracomment>
        <translation>Read Values</translation>
    </message>
    <message>
        <source>高度な設定</source>
        <extracomment>dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>先頭スキップ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp, dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Skip at start</translation>
    </message>
    <message>
        <source>読込行数</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp, dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Lines to read</translation>
    </message>
    <message>
        <source>読込ｽﾃｯﾌﾟ行数</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp, dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Read every nth line</translation>
    </message>
    <message>
        <source>横隣接平均</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp, dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Average across</translation>
    </message>
    <message>
        <source>縦隣接平均</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp, dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Average down</translation>
    </message>
    <message>
        <source>棒グラフ始点</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp, dialogs/reading_details_dialog.cpp</extracomment>
        <translation>Bar base</translation>
    </message>
    <message>
        <source>復元</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/recovery_form.cpp, dialogs/recovery_dialog.h</extracomment>
        <translation>Recover</translation>
    </message>
    <message>
        <source>保存されていない変更の復元コピーが残っています。</source>
        <extracomment>dialogs/recovery_dialog.h</extracomment>
        <translation>Recovery copies of unsaved changes were found.</translation>
    </message>
    <message>
        <source>矢印の描き方</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>Arrow Style</translation>
    </message>
    <message>
        <source>枠の描き方</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>Rectangle Style</translation>
    </message>
    <message>
        <source>Gra-fileの貼りつけ方</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>Placing a Gra-file</translation>
    </message>
    <message>
        <source>エラー</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/number_validator.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Gra-file を描けません (ファイルがないか、Gra-file ではありません): %1</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>Cannot draw the Gra-file (the file is missing or is not a Gra-file): %1</translation>
    </message>
    <message>
        <source>始点 X</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>Start X</translation>
    </message>
    <message>
        <source>始点 Y</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>終点 X</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>End X</translation>
    </message>
    <message>
        <source>終点 Y</source>
        <extracomment>dialogs/shape_dialogs.cpp</extracomment>
        <translation>End Y</translation>
    </message>
    <message>
        <source>先端長</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>Head length</translation>
    </message>
    <message>
        <source>拡大率</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>Scale</translation>
    </message>
    <message>
        <source>影長</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/shape_dialogs.cpp</extracomment>
        <translation>Shadow length</translation>
    </message>
    <message>
        <source>表示サイズの設定</source>
        <extracomment>dialogs/size_dialog.cpp</extracomment>
        <translation>Display Size</translation>
    </message>
    <message>
        <source>印刷サイズの設定</source>
        <extracomment>dialogs/size_dialog.cpp</extracomment>
        <translation>Print Size</translation>
    </message>
    <message>
        <source>任意</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp, dialogs/size_dialog.cpp</extracomment>
        <translation>Custom</translation>
    </message>
    <message>
        <source>線なし</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>No line</translation>
    </message>
    <message>
        <source>実線</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Solid</translation>
    </message>
    <message>
        <source>破線</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Dash</translation>
    </message>
    <message>
        <source>点線</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Dot</translation>
    </message>
    <message>
        <source>一点鎖線</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Dash dot</translation>
    </message>
    <message>
        <source>二点鎖線</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Dash dot dot</translation>
    </message>
    <message>
        <source>面</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Fill</translation>
    </message>
    <message>
        <source>なし</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>縦棒</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Vertical bar</translation>
    </message>
    <message>
        <source>横棒</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Horizontal bar</translation>
    </message>
    <message>
        <source>矩形</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>対角線</source>
        <extracomment>dialogs/style_lists.cpp</extracomment>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>サブスクリプト文字の設定</source>
        <extracomment>dialogs/subscript_dialog.cpp</extracomment>
        <translation>Subscript Settings</translation>
    </message>
    <message>
        <source>大きさ(%)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp, dialogs/subscript_dialog.cpp</extracomment>
        <translation>Size (%)</translation>
    </message>
    <message>
        <source>上付き文字位置</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp, dialogs/subscript_dialog.cpp</extracomment>
        <translation>Superscript offset</translation>
    </message>
    <message>
        <source>下付き文字位置</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp, dialogs/subscript_dialog.cpp</extracomment>
        <translation>Subscript offset</translation>
    </message>
    <message>
        <source>０度</source>
        <extracomment>dialogs/text_dialog.cpp</extracomment>
        <translation>0°</translation>
    </message>
    <message>
        <source>９０度</source>
        <extracomment>dialogs/text_dialog.cpp</extracomment>
        <translation>90°</translation>
    </message>
    <message>
        <source>１８０度</source>
        <extracomment>dialogs/text_dialog.cpp</extracomment>
        <translation>180°</translation>
    </message>
    <message>
        <source>２７０度</source>
        <extracomment>dialogs/text_dialog.cpp</extracomment>
        <translation>270°</translation>
    </message>
    <message>
        <source>スケールの設定</source>
        <extracomment>dialogs/trimming_dialog.cpp</extracomment>
        <translation>Scale Settings</translation>
    </message>
    <message>
        <source>次数</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>Degree</translation>
    </message>
    <message>
        <source>特定点通過</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>Through a fixed point</translation>
    </message>
    <message>
        <source>初期値</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>Initial values</translation>
    </message>
    <message>
        <source>許容誤差(%)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>Tolerance (%)</translation>
    </message>
    <message>
        <source>線種</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp, dialogs/qt/annotation_forms.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Line type</translation>
    </message>
    <message>
        <source>線色(&amp;C)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp, dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Line &amp;colour</translation>
    </message>
    <message>
        <source>&amp;exp 的</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>&amp;Exponential</translation>
    </message>
    <message>
        <source>逆数的</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>Reciprocal</translation>
    </message>
    <message>
        <source>グラフ描画範囲外を考慮</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/analysis_forms.cpp</extracomment>
        <translation>Include points outside the plotted range</translation>
    </message>
    <message>
        <source>消去(&amp;D)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>貼付(&amp;P)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>&amp;Place</translation>
    </message>
    <message>
        <source>文字列</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>位置</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <source>描画方向</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Direction</translation>
    </message>
    <message>
        <source>背景の非透過(&amp;T)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Non-&amp;transparent background</translation>
    </message>
    <message>
        <source>&amp;Font(欧文)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>&amp;Font (Latin)</translation>
    </message>
    <message>
        <source>Fo&amp;nt(和文)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Fo&amp;nt (Japanese)</translation>
    </message>
    <message>
        <source>参照(&amp;B)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;Browse</translation>
    </message>
    <message>
        <source>プロットタイプ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Plot type</translation>
    </message>
    <message>
        <source>ﾄﾞｯﾄのﾌﾞﾗｼ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Dot brush</translation>
    </message>
    <message>
        <source>線色</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>ﾄﾞｯﾄ色</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Dot colour</translation>
    </message>
    <message>
        <source>始点</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>終点</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>End</translation>
    </message>
    <message>
        <source>色(&amp;C)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp, dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>&amp;Colour</translation>
    </message>
    <message>
        <source>位置参照</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Position reference</translation>
    </message>
    <message>
        <source>先端形状</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Head shape</translation>
    </message>
    <message>
        <source>ｴﾗｰﾊﾞｰ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Error bar</translation>
    </message>
    <message>
        <source>表色</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Face colour</translation>
    </message>
    <message>
        <source>影色</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>Shadow colour</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>File name</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄ(&amp;F)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/annotation_forms.cpp</extracomment>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Log10(指数)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Log10 (exponent)</translation>
    </message>
    <message>
        <source>Inverse(逆数表示)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Inverse (reciprocal)</translation>
    </message>
    <message>
        <source>Log10(通常)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Log10 (plain)</translation>
    </message>
    <message>
        <source>Inverse(通常)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Inverse (plain)</translation>
    </message>
    <message>
        <source>他のグラフとリンク</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Link with other graphs</translation>
    </message>
    <message>
        <source>フォントの設定(&amp;N)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_dialog_form.cpp</extracomment>
        <translation>Fo&amp;nt</translation>
    </message>
    <message>
        <source>ﾋﾟｯﾁ</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>軸基線の限定描画</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Draw the axis line only over</translation>
    </message>
    <message>
        <source>～</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <source>交差位置(&amp;R)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>C&amp;rossing at</translation>
    </message>
    <message>
        <source>主目盛の付け方</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Major ticks</translation>
    </message>
    <message>
        <source>副目盛</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Minor ticks</translation>
    </message>
    <message>
        <source>色</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Colour</translation>
    </message>
    <message>
        <source>目盛数字を書く</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Draw tick labels</translation>
    </message>
    <message>
        <source>位置ｼﾌﾄ(&amp;S)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Position &amp;shift</translation>
    </message>
    <message>
        <source>桁数　整数部</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Digits: integer part</translation>
    </message>
    <message>
        <source>小数部</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Fraction part</translation>
    </message>
    <message>
        <source>+を追加する</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Add a + sign</translation>
    </message>
    <message>
        <source>0は消さない(&amp;Z)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Keep trailing &amp;zeros</translation>
    </message>
    <message>
        <source>0.0は0にする</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Write 0.0 as 0</translation>
    </message>
    <message>
        <source>0は他の軸と共通</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Share 0 with the other axis</translation>
    </message>
    <message>
        <source>はみ出た桁を書く</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/axis_tick_forms.cpp</extracomment>
        <translation>Write digits that overflow</translation>
    </message>
    <message>
        <source>X値:</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/data_operation_forms.cpp</extracomment>
        <translation>X value:</translation>
    </message>
    <message>
        <source>Y値:</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/data_operation_forms.cpp</extracomment>
        <translation>Y value:</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/data_operation_forms.cpp</extracomment>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/data_operation_forms.cpp</extracomment>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;X(U)軸 Column</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;X (U) axis column</translation>
    </message>
    <message>
        <source>&amp;Y(R)軸 Column</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;Y (R) axis column</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｯﾄﾀｲﾌﾟ(&amp;P)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;Plot type</translation>
    </message>
    <message>
        <source>線種(&amp;L)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;Line type</translation>
    </message>
    <message>
        <source>ﾄﾞｯﾄのﾌﾞﾗｼ(&amp;H)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Dot brus&amp;h</translation>
    </message>
    <message>
        <source>&amp;X値変換</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;X transform</translation>
    </message>
    <message>
        <source>&amp;Y値変換</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>&amp;Y transform</translation>
    </message>
    <message>
        <source>表示</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Show</translation>
    </message>
    <message>
        <source>X 参照軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>X reference axis</translation>
    </message>
    <message>
        <source>Y 参照軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Y reference axis</translation>
    </message>
    <message>
        <source>ファイルの内容</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>File contents</translation>
    </message>
    <message>
        <source>読み込み方の高度な設定(&amp;U)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Advanced Reading Set&amp;up</translation>
    </message>
    <message>
        <source>読込行数は絶対指定</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Line count is absolute</translation>
    </message>
    <message>
        <source>コメント行などはカウントしない(&amp;M)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Do not count co&amp;mment lines</translation>
    </message>
    <message>
        <source>&amp;TABを、スペースと同一視する</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/entry_dialog_form.cpp</extracomment>
        <translation>Treat &amp;TAB as a space</translation>
    </message>
    <message>
        <source>PNGの解像度(&amp;R):</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/export_form.cpp</extracomment>
        <translation>PNG &amp;resolution:</translation>
    </message>
    <message>
        <source>現在のグラフ(&amp;C)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/export_form.cpp</extracomment>
        <translation>&amp;Current graph</translation>
    </message>
    <message>
        <source>すべてのグラフ(&amp;A)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/export_form.cpp</extracomment>
        <translation>&amp;All graphs</translation>
    </message>
    <message>
        <source>出力するグラフ:</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/export_form.cpp</extracomment>
        <translation>Graphs to export:</translation>
    </message>
    <message>
        <source>明朝</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/font_mapping_form.cpp</extracomment>
        <translation>Mincho (serif)</translation>
    </message>
    <message>
        <source>ゴシック</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/font_mapping_form.cpp</extracomment>
        <translation>Gothic (sans serif)</translation>
    </message>
    <message>
        <source>ギリシャ文字</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/font_mapping_form.cpp</extracomment>
        <translation>Greek</translation>
    </message>
    <message>
        <source>ｷﾞﾘｼｬ文字を 1byte 系文字で置き換え</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/font_mapping_form.cpp</extracomment>
        <translation>Replace Greek letters with single-byte characters</translation>
    </message>
    <message>
        <source>選択(&amp;S)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/list_dialog_form.cpp</extracomment>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>数</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/peak_fit_form.cpp</extracomment>
        <translation>Count</translation>
    </message>
    <message>
        <source>精度(&amp;L)</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/peak_fit_form.cpp</extracomment>
        <translation>Accurac&amp;y</translation>
    </message>
    <message>
        <source>1～3</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/peak_fit_form.cpp</extracomment>
        <translation>1 to 3</translation>
    </message>
    <message>
        <source>4～6</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/peak_fit_form.cpp</extracomment>
        <translation>4 to 6</translation>
    </message>
    <message>
        <source>破棄</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/recovery_form.cpp</extracomment>
        <translation>Discard</translation>
    </message>
    <message>
        <source>後で</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/recovery_form.cpp</extracomment>
        <translation>Later</translation>
    </message>
    <message>
        <source>線幅 (mm):</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Line width (mm):</translation>
    </message>
    <message>
        <source>背景色</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>方眼</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Grid</translation>
    </message>
    <message>
        <source>枠</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Box</translation>
    </message>
    <message>
        <source>片枠</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Half box</translation>
    </message>
    <message>
        <source>軸</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/shared_forms.cpp</extracomment>
        <translation>Axes</translation>
    </message>
    <message>
        <source>連続直線</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/style_list_widgets.cpp</extracomment>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>多角形</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/style_list_widgets.cpp</extracomment>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>曲線</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/style_list_widgets.cpp</extracomment>
        <translation>Curve</translation>
    </message>
    <message>
        <source>閉曲線</source>
        <extracomment>a dialog form's caption, label or button; dialogs/qt/style_list_widgets.cpp</extracomment>
        <translation>Closed curve</translation>
    </message>
</context>
<context>
    <name>analysis</name>
    <message>
        <source>描画関数の入力</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Function to Draw</translation>
    </message>
    <message>
        <source>式:</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Expression:</translation>
    </message>
    <message>
        <source>消去する最小二乗、スプラインの選択</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Choose the Fits and Splines to Clear</translation>
    </message>
    <message>
        <source>最小二乗フィットによる値評価するファイルの選択</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Choose the Fitted File to Evaluate</translation>
    </message>
    <message>
        <source>最小二乗による値評価</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Evaluate Least-Squares Fit</translation>
    </message>
    <message>
        <source>Ｘ値:</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>X value:</translation>
    </message>
    <message>
        <source>確認</source>
        <extracomment>analysis/analysis_commands.cpp, analysis/external_analysis.cpp</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>結果代入するメモリーの選択</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Choose the Memory for the Result</translation>
    </message>
    <message>
        <source>四則計算機</source>
        <extracomment>analysis/analysis_commands.cpp</extracomment>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>線なし</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>No line</translation>
    </message>
    <message>
        <source>実線</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Solid</translation>
    </message>
    <message>
        <source>破線</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Dash</translation>
    </message>
    <message>
        <source>点線</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Dot</translation>
    </message>
    <message>
        <source>一点鎖線</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Dash dot</translation>
    </message>
    <message>
        <source>二点鎖線</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Dash dot dot</translation>
    </message>
    <message>
        <source>面</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Fill</translation>
    </message>
    <message>
        <source>線幅</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Line width</translation>
    </message>
    <message>
        <source>ピッチ</source>
        <extracomment>analysis/curve_range_dialog.cpp</extracomment>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>描画範囲のセット</source>
        <extracomment>analysis/curve_range_dialog.h</extracomment>
        <translation>Set the Drawn Range</translation>
    </message>
    <message>
        <source>新規(&amp;N)</source>
        <extracomment>analysis/entry_choice.h</extracomment>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>エラー</source>
        <extracomment>analysis/external_analysis.cpp, analysis/fit_messages.cpp, analysis/spline_curve.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1するファイルの選択</source>
        <extracomment>analysis/external_analysis.cpp</extracomment>
        <translation>Choose the Files for %1</translation>
    </message>
    <message>
        <source>失敗しました</source>
        <extracomment>analysis/external_analysis.cpp</extracomment>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1の %2 に失敗しました</source>
        <extracomment>analysis/external_analysis.cpp</extracomment>
        <translation>%2 of %1 failed</translation>
    </message>
    <message>
        <source>%1の最小二乗に失敗しました</source>
        <extracomment>analysis/fit_messages.cpp</extracomment>
        <translation>The least-squares fit of %1 failed</translation>
    </message>
    <message>
        <source>最小二乗するファイルの選択</source>
        <extracomment>analysis/least_squares_commands.cpp</extracomment>
        <translation>Choose the Files to Fit</translation>
    </message>
    <message>
        <source>%1次</source>
        <extracomment>analysis/lsq_dialog.cpp</extracomment>
        <translation>Degree %1</translation>
    </message>
    <message>
        <source>最小二乗の条件</source>
        <extracomment>analysis/lsq_dialog.h</extracomment>
        <translation>Least-Squares Fit Settings</translation>
    </message>
    <message>
        <source>精度</source>
        <extracomment>analysis/peak_fit_dialog.cpp</extracomment>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>初期値</source>
        <extracomment>analysis/peak_fit_dialog.h</extracomment>
        <translation>Initial values</translation>
    </message>
    <message>
        <source>強度</source>
        <extracomment>analysis/peak_fit_dialog.h</extracomment>
        <translation>Height</translation>
    </message>
    <message>
        <source>ピーク位置</source>
        <extracomment>analysis/peak_fit_dialog.h</extracomment>
        <translation>Peak position</translation>
    </message>
    <message>
        <source>半値幅</source>
        <extracomment>analysis/peak_fit_dialog.h</extracomment>
        <translation>Half width</translation>
    </message>
    <message>
        <source>最小二乗の結果</source>
        <extracomment>analysis/result_dialog.h</extracomment>
        <translation>Least-Squares Results</translation>
    </message>
    <message>
        <source>スプライン補間するファイルの選択</source>
        <extracomment>analysis/spline_command.cpp</extracomment>
        <translation>Choose the Files to Interpolate with a Spline</translation>
    </message>
    <message>
        <source>Data Point Error (Spline 補間)</source>
        <extracomment>analysis/spline_curve.cpp</extracomment>
        <translation>Data Point Error (spline interpolation)</translation>
    </message>
    <message>
        <source>%1のSpline補間に失敗しました(%2)</source>
        <extracomment>analysis/spline_curve.cpp</extracomment>
        <translation>The spline interpolation of %1 failed (%2)</translation>
    </message>
    <message>
        <source>定数の設定</source>
        <extracomment>analysis/user_constant_dialog.h</extracomment>
        <translation>Constants</translation>
    </message>
    <message>
        <source>許容誤差(%)</source>
        <extracomment>analysis/user_function_dialog.cpp</extracomment>
        <translation>Tolerance (%)</translation>
    </message>
    <message>
        <source>%1 の初期値</source>
        <extracomment>analysis/user_function_dialog.cpp</extracomment>
        <translation>Initial value of %1</translation>
    </message>
    <message>
        <source>最小二乗関数の定義</source>
        <extracomment>analysis/user_function_dialog.h</extracomment>
        <translation>Define the Fitting Function</translation>
    </message>
</context>
<context>
    <name>edit</name>
    <message>
        <source>データマスク</source>
        <extracomment>edit/image_mouse.cpp</extracomment>
        <translation>Data Mask</translation>
    </message>
    <message>
        <source>トリミング</source>
        <extracomment>edit/image_mouse.cpp</extracomment>
        <translation>Trimming</translation>
    </message>
    <message>
        <source>データの設定</source>
        <extracomment>edit/image_mouse.cpp</extracomment>
        <translation>Data Settings</translation>
    </message>
    <message>
        <source>枠:</source>
        <extracomment>edit/selection.cpp</extracomment>
        <translation>Rectangle:</translation>
    </message>
    <message>
        <source>図:</source>
        <extracomment>edit/selection.cpp</extracomment>
        <translation>Figure:</translation>
    </message>
    <message>
        <source>選択:</source>
        <extracomment>edit/selection.cpp</extracomment>
        <translation>Selection:</translation>
    </message>
    <message>
        <source>座標 %1</source>
        <extracomment>edit/selection.cpp</extracomment>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>X軸の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>X Axis Settings</translation>
    </message>
    <message>
        <source>Y軸の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Y Axis Settings</translation>
    </message>
    <message>
        <source>U軸の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>U Axis Settings</translation>
    </message>
    <message>
        <source>R軸の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>R Axis Settings</translation>
    </message>
    <message>
        <source>文字の移動</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Move Text</translation>
    </message>
    <message>
        <source>文字の配置</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Place Text</translation>
    </message>
    <message>
        <source>文字の削除</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Delete Text</translation>
    </message>
    <message>
        <source>文字の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Text Settings</translation>
    </message>
    <message>
        <source>点の移動</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Move Dot</translation>
    </message>
    <message>
        <source>点の配置</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Place Dot</translation>
    </message>
    <message>
        <source>点の削除</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Delete Dot</translation>
    </message>
    <message>
        <source>点の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Dot Settings</translation>
    </message>
    <message>
        <source>グループの移動</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Move Group</translation>
    </message>
    <message>
        <source>グループの削除</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>グラフの削除</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Delete Graph</translation>
    </message>
    <message>
        <source>枠の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Rectangle Settings</translation>
    </message>
    <message>
        <source>矢印の変形</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Reshape Arrow</translation>
    </message>
    <message>
        <source>枠の変形</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Reshape Rectangle</translation>
    </message>
    <message>
        <source>図形の変形</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Reshape Figure</translation>
    </message>
    <message>
        <source>矢印の移動</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Move Arrow</translation>
    </message>
    <message>
        <source>枠の移動</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Move Rectangle</translation>
    </message>
    <message>
        <source>図形の移動</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Move Figure</translation>
    </message>
    <message>
        <source>矢印の配置</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Place Arrow</translation>
    </message>
    <message>
        <source>図形の配置</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Place Figure</translation>
    </message>
    <message>
        <source>矢印の削除</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Delete Arrow</translation>
    </message>
    <message>
        <source>図形の削除</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Delete Figure</translation>
    </message>
    <message>
        <source>矢印の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Arrow Settings</translation>
    </message>
    <message>
        <source>図形の設定</source>
        <extracomment>an undo step, after "Undo: "; edit/step_names.cpp</extracomment>
        <translation>Figure Settings</translation>
    </message>
</context>
<context>
    <name>graphset</name>
    <message>
        <source>データの一部を読み込めなかったグラフがあります。
データと共に保存すると、読み込めなかったデータは含まれません。
保存しますか</source>
        <extracomment>graphset/data_keeping.cpp</extracomment>
        <translation>Part of the data of some graphs could not be read.
Saving with the data leaves out what could not be read.
Save anyway?</translation>
    </message>
    <message>
        <source>データファイルが一時フォルダにしかありません。終了すると失われます。
はい: データと共に保存します
いいえ: %1 を %2 にコピーします</source>
        <extracomment>graphset/data_keeping.cpp</extracomment>
        <translation>Some data files exist only in the temporary folder and are lost when VexoWin ends.
Yes: save with the data
No: copy %1 to %2</translation>
    </message>
    <message>
        <source>確認</source>
        <extracomment>graphset/data_keeping.cpp, graphset/graph_set.cpp</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>%1は、存在しています
上書きしますか</source>
        <extracomment>graphset/data_keeping.cpp</extracomment>
        <translation>%1 already exists.
Overwrite it?</translation>
    </message>
    <message>
        <source>データが変更されています</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>The Data Has Changed</translation>
    </message>
    <message>
        <source>保存せずに削除しますか？</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>Delete without saving?</translation>
    </message>
    <message>
        <source>エラー</source>
        <extracomment>graphset/graph_set.cpp, graphset/native_graphs.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>不正なファイルです</source>
        <extracomment>graphset/graph_set.cpp, graphset/native_graphs.cpp</extracomment>
        <translation>This is not a valid file</translation>
    </message>
    <message>
        <source>VXP,PRMﾌｧｲﾙ</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>VXP, PRM Files</translation>
    </message>
    <message>
        <source>VXPﾌｧｲﾙ (*.vxp)</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>VXP Files (*.vxp)</translation>
    </message>
    <message>
        <source>PRMﾌｧｲﾙ (*.prm)</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>PRM Files (*.prm)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>現在の設定をディフォルトとして保存します</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>The current settings will be saved as the default</translation>
    </message>
    <message>
        <source>ディフォルトファイルが開けません</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>The default file cannot be opened</translation>
    </message>
    <message>
        <source>拡大率(5％～%1％)</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>Zoom (5% to %1%)</translation>
    </message>
    <message>
        <source>入力値が不正です</source>
        <extracomment>graphset/graph_set.cpp</extracomment>
        <translation>The value entered is not valid</translation>
    </message>
    <message>
        <source>コメントの変更</source>
        <extracomment>graphset/undo_history.cpp</extracomment>
        <translation>Change Comment</translation>
    </message>
    <message>
        <source>変更</source>
        <extracomment>graphset/undo_history.cpp</extracomment>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>GetOpenFileName でエラー #%1 が発生しました</source>
        <extracomment>platform/common_dialogs.cpp</extracomment>
        <translation>GetOpenFileName failed with error #%1</translation>
    </message>
    <message>
        <source>エラー</source>
        <extracomment>a file error message; platform/common_dialogs.cpp, platform/file_messages.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>ファイル名に使えない文字が含まれています。(%1)</source>
        <extracomment>platform/common_dialogs.cpp</extracomment>
        <translation>The file name holds characters that cannot be used. (%1)</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。(%1)</source>
        <extracomment>platform/common_dialogs.cpp</extracomment>
        <translation>The file name is too long. (%1)</translation>
    </message>
    <message>
        <source>このフォントは使えません。(%1)</source>
        <extracomment>platform/common_dialogs.cpp</extracomment>
        <translation>This font cannot be used. (%1)</translation>
    </message>
    <message>
        <source>「%1」には %2 ～ %3 の整数（または auto）を入力してください。</source>
        <extracomment>platform/dialog_numbers.cpp</extracomment>
        <translation>Please enter a whole number from %2 to %3 (or auto) for “%1”.</translation>
    </message>
    <message>
        <source>「%1」には %2 ～ %3 の数値（または auto）を入力してください。</source>
        <extracomment>platform/dialog_numbers.cpp</extracomment>
        <translation>Please enter a number from %2 to %3 (or auto) for “%1”.</translation>
    </message>
    <message>
        <source>「%1」には %2 ～ %3 の整数を入力してください。</source>
        <extracomment>platform/dialog_numbers.cpp</extracomment>
        <translation>Please enter a whole number from %2 to %3 for “%1”.</translation>
    </message>
    <message>
        <source>「%1」には %2 ～ %3 の数値を入力してください。</source>
        <extracomment>platform/dialog_numbers.cpp</extracomment>
        <translation>Please enter a number from %2 to %3 for “%1”.</translation>
    </message>
    <message>
        <source>%1 が見つかりません。</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>%1 not found.</translation>
    </message>
    <message>
        <source>書き込み禁止エラーです。(%1)</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>The disk is write-protected. (%1)</translation>
    </message>
    <message>
        <source>書き込みに失敗しました。(%1)</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>Writing failed. (%1)</translation>
    </message>
    <message>
        <source>読み取りに失敗しました。(%1)</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>Reading failed. (%1)</translation>
    </message>
    <message>
        <source>%1: 共有違反です。</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>%1: sharing violation.</translation>
    </message>
    <message>
        <source>%1: 作成できません。</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>%1: cannot be created.</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではありません。</source>
        <extracomment>a file error message; platform/file_messages.cpp</extracomment>
        <translation>%1 is not a regular file.</translation>
    </message>
</context>
<context>
    <name>document</name>
    <message>
        <source>エラー</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1個以上のファイルは開けません</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation>No more than %1 files can be opened</translation>
    </message>
    <message>
        <source> (F多項式)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (F polynomial)</translation>
    </message>
    <message>
        <source> (SPL～S)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (SPL S)</translation>
    </message>
    <message>
        <source> (SPL～P)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (SPL P)</translation>
    </message>
    <message>
        <source> (SPL 〇)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (SPL closed)</translation>
    </message>
    <message>
        <source> (F指数)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (F exponential)</translation>
    </message>
    <message>
        <source> (F対数)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (F logarithmic)</translation>
    </message>
    <message>
        <source> (Fべき)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (F power)</translation>
    </message>
    <message>
        <source> (F一般)</source>
        <extracomment>document/graph_model.cpp</extracomment>
        <translation> (F general)</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>確認</source>
        <extracomment>files/data_blocks.cpp</extracomment>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>%1は、存在しています
上書きしますか</source>
        <extracomment>files/data_blocks.cpp</extracomment>
        <translation>%1 already exists.
Overwrite it?</translation>
    </message>
    <message>
        <source>%1 のディレクトリ</source>
        <extracomment>files/data_paths.cpp</extracomment>
        <translation>Folder of %1</translation>
    </message>
    <message>
        <source>エラー</source>
        <extracomment>files/data_paths.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>ファイル名に使えない文字が含まれています。(%1)</source>
        <extracomment>files/data_paths.cpp</extracomment>
        <translation>The file name holds characters that cannot be used. (%1)</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>エラー</source>
        <extracomment>data/data_points.cpp</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>値変換の評価器が組み込まれていません</source>
        <extracomment>data/data_points.cpp</extracomment>
        <translation>The evaluator for value transforms is not built in</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>復元先を作れません</source>
        <extracomment>recovery/recovery_folder.cpp</extracomment>
        <translation>No recovery folder</translation>
    </message>
    <message>
        <source>復元先がファイルです</source>
        <extracomment>recovery/recovery_folder.cpp</extracomment>
        <translation>Recovery dir is a file</translation>
    </message>
    <message>
        <source>復元先が他人の物です</source>
        <extracomment>recovery/recovery_folder.cpp</extracomment>
        <translation>Recovery dir not yours</translation>
    </message>
    <message>
        <source>復元先に書けません</source>
        <extracomment>recovery/recovery_folder.cpp</extracomment>
        <translation>Recovery dir read-only</translation>
    </message>
    <message>
        <source>復元コピー保存失敗</source>
        <extracomment>recovery/recovery_keeper.cpp</extracomment>
        <translation>Recovery copy failed</translation>
    </message>
    <message>
        <source>（元のファイルは変更されています）</source>
        <extracomment>recovery/recovery_restore.cpp</extracomment>
        <translation> (the original file has changed since)</translation>
    </message>
    <message>
        <source>壊れた復元コピーあり</source>
        <extracomment>recovery/recovery_restore.cpp</extracomment>
        <translation>Damaged recovery copy</translation>
    </message>
</context>
</TS>
