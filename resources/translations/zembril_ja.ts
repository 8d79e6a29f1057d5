<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>%1 をコピーしました（Ctrl+Shift+V で貼り付け）</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>%1 をコピーしました（Ctrl+V で貼り付け）</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>クリックして Zembril に貼り付けを許可</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>クリックして別のショートカットを選択</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>フォルダーが読み取り専用です。Zembril を終了するまで保持されます</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>ディスクがいっぱいです。Zembril を終了するまで保持されます</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>Zembril を終了するまで保持されます。理由はログに記録されています</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>設定と最近使った絵文字を保存できません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>ピッカーを開きます。開いているときは閉じます。Zembril が起動していなければ起動します。</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>設定を開きます。Zembril が起動していなければ起動します。</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>実行中の Zembril を終了します。</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>警告とエラーを端末にも出力します（ログには常に記録されます）。</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>システムトレイに常駐する絵文字ピッカーです。グローバルショートカットで、
入力中のアプリケーションの上にピッカーが開きます。入力して検索し、
Enter でそのアプリケーションに絵文字を貼り付けます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle、--settings、--quit は同時に指定できません。</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>使い方: zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>Hotkey</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
</context>
<context>
    <name>HotkeyBinding</name>
    <message>
        <source>Sway runs global shortcuts itself: add this line to your sway configuration, then reload it.</source>
        <translation>Sway はグローバルショートカットを自分で実行します。この行を sway の設定に追加して、設定を再読み込みしてください。</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>Sway 用のショートカットの行をコピー</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>このデスクトップはグローバルショートカットを自分で実行します。キーボードの設定で、%1 でこのコマンドを実行するようにしてください。</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>ショートカットのコマンドをコピー</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>GNOME のキーボードショートカットに追加されます。</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril は %1 を GNOME のキーボードショートカット（設定 › キーボード）に追加しました。そこでこのコマンドを実行します。</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>新しいショートカットを押してください…  （Esc でキャンセル）</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>%1 はアプリが使うキーです。Ctrl、Alt、Super を加えてください</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 はアプリ共通のコマンドです。Alt か Super を加えてください</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 は別のアプリで使われています</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>絵文字ピッカーを開く</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Zembril の通知</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>この X ディスプレイには、Zembril が Ctrl+V を送るのに必要な XTEST 拡張がありません。X サーバーの設定で有効にしてください。それまでは、選んだ絵文字はコピーされます。</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril は貼り付けできます</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>準備ができました。</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>あと少し：Zembril を再起動してください</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>Zembril を再起動</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>変更は次に Zembril を起動したときに反映されます。</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>まだ許可されていません</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>貼り付けを許可する方法を表示</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>貼り付けを許可…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril は XWayland を通して動いているため、ほかのアプリにキーを送れません。選んだ絵文字はコピーされます。qt6-wayland をインストールし、QT_QPA_PLATFORM を解除してください。</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>このデスクトップは、Zembril が Ctrl+V を送るのに必要な仮想キーボードをアプリに提供していないため、選んだ絵文字はコピーされます。Sway などの wlroots デスクトップは提供しています。</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>リモート操作を許可すると、GNOME が Zembril の代わりに Ctrl+V を送ります（許可の確認はセッションごとに 1 回です）。それまでは選んだ絵文字はコピーされます。</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>ステップ 2/2</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>Zembril に貼り付けを許可</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril は、直前に使っていたアプリに Ctrl+V を送って貼り付けます。そのためにはデスクトップセッションの許可が必要です。Zembril が入力内容を読み取ったり記録したりすることはありません。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>%1 の肌の色</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>入力して検索…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>肌の色を選択</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>見つかりませんでした</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ 貼り付け   Ctrl+C コピー</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>絵文字の一覧を読み込めませんでした。
Zembril を再インストールすると元に戻ります。原因は Zembril のログに記録されています。</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>肌の色</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ホットキー</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>デフォルトの肌の色</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>肌の色に対応するすべての絵文字に自動で適用されます。</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril は、直前に使っていたアプリに Ctrl+V を送って貼り付けます。これはデスクトップセッションが許可している必要があります。許可がない場合、選んだ絵文字はコピーされます。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>ショートカットはまだありません</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>通知領域の Zembril のメニューの「ショートカットを設定…」で選んでください。</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>このデスクトップでは、貼り付け前のクリップボードの内容を元に戻せません。絵文字がクリップボードに残ります。</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>クリックして設定</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>Num+%1</source>
        <translation>Num+%1</translation>
    </message>
</context>
<context>
    <name>SkinTone</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>薄い</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>やや薄い</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>やや濃い</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>濃い</translation>
    </message>
</context>
<context>
    <name>StatusItemController</name>
    <message>
        <source>Zembril</source>
        <translation>Zembril</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Zembril について</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;バージョン %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>システムトレイに常駐する絵文字ピッカーです。ショートカットを押して名前を入力すると、入力中の場所に絵文字が貼り付けられます。</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>貼り付けを許可…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>Zembril を開く</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>Zembril について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>ショートカットを変更 (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>ショートカットを設定…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>Zembril へようこそ</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>デスクトップのどこからでも Zembril を開けるよう、グローバルショートカットを選んでください。</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>数百の絵文字をすぐに検索</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril は実行されていません。</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>実行中の Zembril が応答しませんでした。</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>別の Zembril が実行中ですが、応答しませんでした。</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>詳しくは「zembril --help」を実行してください。</translation>
    </message>
</context>
</TS>
