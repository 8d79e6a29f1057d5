<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <source>Copied %1 — paste it with Ctrl+Shift+V</source>
        <translation>已复制 %1，按 Ctrl+Shift+V 粘贴</translation>
    </message>
    <message>
        <source>Copied %1 — paste it with Ctrl+V</source>
        <translation>已复制 %1，按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>Click to let Zembril paste for you</source>
        <translation>点击以允许 Zembril 为您粘贴</translation>
    </message>
    <message>
        <source>Click to choose another shortcut</source>
        <translation>点击以选择其他快捷键</translation>
    </message>
    <message>
        <source>The folder is read-only: kept until Zembril quits</source>
        <translation>文件夹为只读：在 Zembril 退出前保留</translation>
    </message>
    <message>
        <source>The disk is full: kept until Zembril quits</source>
        <translation>磁盘已满：在 Zembril 退出前保留</translation>
    </message>
    <message>
        <source>Kept until Zembril quits; the log says why</source>
        <translation>在 Zembril 退出前保留；原因见日志</translation>
    </message>
    <message>
        <source>Settings and recent emoji can&apos;t be saved</source>
        <translation>无法保存设置和最近使用的表情符号</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Open the picker, or close it when it is open. Starts Zembril when it is not running.</source>
        <translation>打开选择器，已打开时则将其关闭。Zembril 未运行时会先启动它。</translation>
    </message>
    <message>
        <source>Open the settings. Starts Zembril when it is not running.</source>
        <translation>打开设置。Zembril 未运行时会先启动它。</translation>
    </message>
    <message>
        <source>End the running Zembril.</source>
        <translation>退出正在运行的 Zembril。</translation>
    </message>
    <message>
        <source>Also print warnings and errors on the terminal (they always go to the log).</source>
        <translation>同时在终端输出警告和错误（它们总会写入日志）。</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray. Its global shortcut opens a picker
over the application you are typing in; type to search, and Return
pastes the emoji there.</source>
        <translation>位于系统托盘的表情符号选择器。按下全局快捷键，即可在正在输入的
应用程序上方打开选择器；输入文字进行搜索，按回车键即可将表情符号
粘贴到该处。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>--toggle, --settings and --quit cannot be combined.</source>
        <translation>--toggle、--settings 和 --quit 不能同时使用。</translation>
    </message>
    <message>
        <source>Usage: zembril [--toggle | --settings | --quit] [--verbose]</source>
        <translation>用法：zembril [--toggle | --settings | --quit] [--verbose]</translation>
    </message>
</context>
<context>
    <name>CopyableLineView</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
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
        <translation>Sway 自己处理全局快捷键：请把这一行加入您的 sway 配置，然后重新加载配置。</translation>
    </message>
    <message>
        <source>Copy Shortcut Line for Sway</source>
        <translation>复制 Sway 的快捷键配置行</translation>
    </message>
    <message>
        <source>This desktop runs global shortcuts itself: in its keyboard settings, make %1 run this command.</source>
        <translation>此桌面自己处理全局快捷键：请在它的键盘设置中让 %1 运行此命令。</translation>
    </message>
    <message>
        <source>Copy Shortcut Command</source>
        <translation>复制快捷键命令</translation>
    </message>
    <message>
        <source>The shortcut is added to GNOME’s keyboard shortcuts.</source>
        <translation>该快捷键会添加到 GNOME 的键盘快捷键中。</translation>
    </message>
    <message>
        <source>Zembril added %1 to GNOME’s keyboard shortcuts (Settings › Keyboard), where it runs this command.</source>
        <translation>Zembril 已将 %1 添加到 GNOME 的键盘快捷键（设置 › 键盘），由它运行此命令。</translation>
    </message>
</context>
<context>
    <name>HotkeyRecorderPanel</name>
    <message>
        <source>Press new shortcut…  (Esc to cancel)</source>
        <translation>请按下新的快捷键…  （按 Esc 取消）</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>HotkeyRule</name>
    <message>
        <source>Every app needs %1: add Ctrl, Alt or Super</source>
        <translation>每个应用都要用到 %1：请加上 Ctrl、Alt 或 Super</translation>
    </message>
    <message>
        <source>%1 is a command every app uses: add Alt or Super</source>
        <translation>%1 是所有应用通用的命令：请加上 Alt 或 Super</translation>
    </message>
    <message>
        <source>%1 is used by another app</source>
        <translation>%1 已被其他应用占用</translation>
    </message>
</context>
<context>
    <name>KGlobalAccelShortcuts</name>
    <message>
        <source>Open the Emoji Picker</source>
        <translation>打开表情符号选择器</translation>
    </message>
</context>
<context>
    <name>NoticePanel</name>
    <message>
        <source>Zembril Notice</source>
        <translation>Zembril 通知</translation>
    </message>
</context>
<context>
    <name>PastePermission</name>
    <message>
        <source>en</source>
        <comment>language code</comment>
        <extracomment>The code of this translation&apos;s language as its file is named (de, pt_BR): the help page that goes with it is help/allow-pasting.&lt;code&gt;.html.</extracomment>
        <translation>zh_CN</translation>
    </message>
</context>
<context>
    <name>PastePermissionPrompt</name>
    <message>
        <source>This X display has no XTEST extension, which Zembril needs to send Ctrl+V. Turn it on in the X server’s settings; until then, picked emoji are copied.</source>
        <translation>此 X 显示缺少 XTEST 扩展，而 Zembril 需要它来发送 Ctrl+V。请在 X 服务器的设置中启用它；在此之前，选中的表情符号会被复制。</translation>
    </message>
    <message>
        <source>Zembril can paste</source>
        <translation>Zembril 可以粘贴</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>You’re all set.</source>
        <translation>一切就绪。</translation>
    </message>
    <message>
        <source>Almost there: restart Zembril to finish</source>
        <translation>即将完成：请重新启动 Zembril</translation>
    </message>
    <message>
        <source>Restart Zembril</source>
        <translation>重新启动 Zembril</translation>
    </message>
    <message>
        <source>The change takes effect the next time Zembril starts.</source>
        <translation>更改将在下次启动 Zembril 时生效。</translation>
    </message>
    <message>
        <source>Not allowed yet</source>
        <translation>尚未允许</translation>
    </message>
    <message>
        <source>Show How to Allow Pasting</source>
        <translation>查看如何允许粘贴</translation>
    </message>
    <message>
        <source>Allow Pasting…</source>
        <translation>允许粘贴…</translation>
    </message>
    <message>
        <source>Zembril is running through XWayland, where it can’t send keys to other apps, so picked emoji are copied. Install qt6-wayland and unset QT_QPA_PLATFORM.</source>
        <translation>Zembril 正通过 XWayland 运行，无法向其他应用发送按键，因此选中的表情符号会被复制。请安装 qt6-wayland 并取消设置 QT_QPA_PLATFORM。</translation>
    </message>
    <message>
        <source>This desktop offers apps no virtual keyboard, which Zembril needs to send Ctrl+V, so picked emoji are copied. Sway and other wlroots desktops offer one.</source>
        <translation>此桌面不向应用提供 Zembril 发送 Ctrl+V 所需的虚拟键盘，因此选中的表情符号会被复制。Sway 和其他基于 wlroots 的桌面提供虚拟键盘。</translation>
    </message>
    <message>
        <source>GNOME sends Ctrl+V for Zembril once you allow remote interaction, which it asks about once a session. Until then, picked emoji are copied.</source>
        <translation>允许远程交互后，GNOME 会替 Zembril 发送 Ctrl+V（每次会话询问一次）。在此之前，选中的表情符号会被复制。</translation>
    </message>
</context>
<context>
    <name>PermissionWindow</name>
    <message>
        <source>Step 2 of 2</source>
        <translation>第 2 步，共 2 步</translation>
    </message>
    <message>
        <source>Allow Zembril to paste</source>
        <translation>允许 Zembril 粘贴</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using. Your desktop session has to allow that. Zembril doesn’t read or record anything you type.</source>
        <translation>Zembril 通过向您刚才使用的应用发送 Ctrl+V 来粘贴，这需要桌面会话允许。Zembril 不会读取或记录您输入的任何内容。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
</context>
<context>
    <name>PickerController</name>
    <message>
        <source>Skin tone for %1</source>
        <translation>%1 的肤色</translation>
    </message>
    <message>
        <source>Type to search…</source>
        <translation>输入以搜索…</translation>
    </message>
    <message>
        <source>Choose a Skin Tone</source>
        <translation>选择肤色</translation>
    </message>
</context>
<context>
    <name>PickerPanel</name>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>↩ Paste   Ctrl+C Copy</source>
        <translation>↩ 粘贴   Ctrl+C 复制</translation>
    </message>
    <message>
        <source>The list of emoji could not be read.
Reinstalling Zembril restores it; Zembril&apos;s log says what went wrong.</source>
        <translation>无法读取表情符号列表。
重新安装 Zembril 即可恢复；Zembril 的日志说明了出错原因。</translation>
    </message>
</context>
<context>
    <name>SettingsSection</name>
    <message>
        <source>Skin Tone</source>
        <translation>肤色</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Pasting</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>默认肤色</translation>
    </message>
    <message>
        <source>Applied automatically to every emoji that supports one.</source>
        <translation>自动应用于所有支持肤色的表情符号。</translation>
    </message>
    <message>
        <source>Zembril pastes by sending Ctrl+V to the app you were using, which your desktop session has to allow. Without it, picked emoji are copied instead.</source>
        <translation>Zembril 通过向您刚才使用的应用发送 Ctrl+V 来粘贴，这需要桌面会话允许。否则，选中的表情符号会被复制。</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>No shortcut yet</source>
        <translation>尚未设置快捷键</translation>
    </message>
    <message>
        <source>Choose one with “Set Shortcut…” in Zembril’s tray menu.</source>
        <translation>请在系统托盘中 Zembril 菜单的“设置快捷键…”里选择一个。</translation>
    </message>
    <message>
        <source>This desktop can’t give the clipboard back what it held before a paste: the emoji stays on it.</source>
        <translation>此桌面无法在粘贴后恢复剪贴板原有的内容：表情符号会留在剪贴板中。</translation>
    </message>
</context>
<context>
    <name>ShortcutField</name>
    <message>
        <source>Press shortcut keys…</source>
        <translation>请按下快捷键…</translation>
    </message>
    <message>
        <source>Click to record shortcut</source>
        <translation>点击以录制快捷键</translation>
    </message>
</context>
<context>
    <name>ShortcutKey</name>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车</translation>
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
        <translation>默认</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>较浅</translation>
    </message>
    <message>
        <source>Medium-Light</source>
        <translation>中等偏浅</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Medium-Dark</source>
        <translation>中等偏深</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>较深</translation>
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
        <translation>关于 Zembril</translation>
    </message>
    <message>
        <source>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;Version %1</source>
        <translation>&lt;b&gt;Zembril&lt;/b&gt;&lt;br&gt;版本 %1</translation>
    </message>
    <message>
        <source>An emoji picker in the system tray: press the shortcut, type a name, and the emoji is pasted where you were typing.</source>
        <translation>位于系统托盘的表情符号选择器：按下快捷键，输入名称，表情符号就会粘贴到您刚才输入的位置。</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Allow Pasting…</source>
        <translation>允许粘贴…</translation>
    </message>
    <message>
        <source>Open Zembril</source>
        <translation>打开 Zembril</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>About Zembril</source>
        <translation>关于 Zembril</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Change Shortcut (%1)…</source>
        <translation>更改快捷键 (%1)…</translation>
    </message>
    <message>
        <source>Set Shortcut…</source>
        <translation>设置快捷键…</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Welcome to Zembril</source>
        <translation>欢迎使用 Zembril</translation>
    </message>
    <message>
        <source>Choose a global shortcut to open Zembril from anywhere on your desktop.</source>
        <translation>选择一个全局快捷键，以便在桌面的任何位置打开 Zembril。</translation>
    </message>
    <message>
        <source>Search hundreds of emoji instantly</source>
        <translation>即时搜索数百个表情符号</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zembril is not running.</source>
        <translation>Zembril 未在运行。</translation>
    </message>
    <message>
        <source>the running Zembril did not answer.</source>
        <translation>正在运行的 Zembril 没有响应。</translation>
    </message>
    <message>
        <source>another Zembril is running but did not answer.</source>
        <translation>另一个 Zembril 正在运行，但没有响应。</translation>
    </message>
    <message>
        <source>Try &apos;zembril --help&apos; for more information.</source>
        <translation>运行“zembril --help”以获取更多信息。</translation>
    </message>
</context>
</TS>
