@echo off
rem QX の設定画面を開きます (小数桁数、端数処理、文字種など)。
rem qx.exe をこのバッチファイルと同じフォルダに置き、外部コマンドとして登録してください。
rem 作業フォルダで、選択された線 (jwc_temp.txt) を temp.txt に移してから QX を起動します。
rem 移すので、QX が何も書かなかったときに選択がそのまま図面に戻ることはありません。
if exist temp.txt del temp.txt
if exist jwc_temp.txt move /y jwc_temp.txt temp.txt > nul
"%~dp0qx.exe" /s
