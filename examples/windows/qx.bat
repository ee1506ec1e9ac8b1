@echo off
rem QX で選んだ線の面積を計算します (番号は 1, 2, 3 ...)。
rem qx.exe をこのバッチファイルと同じフォルダに置き、外部コマンドとして登録してください。
rem 作業フォルダで、選択された線 (jwc_temp.txt) を temp.txt に移してから QX を起動します。
rem 移すので、QX が何も書かなかったときに選択がそのまま図面に戻ることはありません。
if exist temp.txt del temp.txt
if exist jwc_temp.txt move /y jwc_temp.txt temp.txt > nul
"%~dp0qx.exe"
