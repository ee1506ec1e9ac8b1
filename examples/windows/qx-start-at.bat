@echo off
rem QX で面積を計算します。番号は start の値 (文字か数字) から付けます。
rem qx.exe をこのバッチファイルと同じフォルダに置き、外部コマンドとして登録してください。
rem 作業フォルダで、選択された線 (jwc_temp.txt) を temp.txt に移してから QX を起動します。
rem 移すので、QX が何も書かなかったときに選択がそのまま図面に戻ることはありません。
rem 最初の番号: バッチの引数、なければ下の start の値。
set start=%~1
if "%start%"=="" set start=A
if exist temp.txt del temp.txt
if exist jwc_temp.txt move /y jwc_temp.txt temp.txt > nul
"%~dp0qx.exe" /N%start%
