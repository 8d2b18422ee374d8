#!/usr/bin/env python3
"""Writes data/Help_Topics.vht, the help topics shipped with the program,
from the texts below: each topic block is the byte 254, the title, its key
byte (191 for the first topic, 192 for the next ...), CR LF, the key again,
the text with CR LF line breaks, and CR LF CR LF. Paragraphs are single
lines, which the help window wraps at its width."""
import sys

TOPICS = [
("Starting Voltrane", """\
Voltrane draws electrical control schematics and small electronic circuit diagrams on a page-sized canvas. Start it from its program folder (or with scripts/run.sh from the source folder, which also builds it).

On the first start the program makes its data folder "Voltrane" in your documents folder, with the folders "Drawings", "Bitmaps" and "Data Files", and copies the drawings shipped with it into "Drawings".

The window opens maximised with an empty drawing named Untitled on an 8.5 x 11 inch portrait page. Its caption shows the current user symbol library and the name of the open file.

If another copy of the program is already running, it says so as it starts."""),

("The Program Window", """\
From top to bottom the window holds the menu bar (File, Layout, Libraries, Edit, Options, User Mode, Admin and Help; Insert and Manage join them once a circuit simulation has ended), the tool bar, the palette of symbol buttons on the left beside the page frame with the canvas, the buttons of your user symbols to the right of the page, and the black status line at the foot.

The tool bar holds the RESET button, the colour button with the box that shows the drawing colour, the snap button, the coordinates of the pointer, the zoom buttons and the symbol scale.

The status line always tells you the next step of the tool you are using, for example where to click next or which key ends the tool.

Closing the window (File > Exit, Ctrl+Q) asks whether a changed drawing is to be saved. No ends the program, and Cancel keeps it running as it was: in symbol design mode the design comes back with its undo history, and so does a symbol being saved, with the Symbol Manager and the name typed into it. Yes saves a drawing that has a name and keeps the program running, with "File saved." in the status line (also when the close began in symbol design mode): close it again to end it. An untitled drawing, or a demonstration drawing, is saved through the Save As dialog first, and the program ends once it is saved there; closing that dialog keeps the program running. A second close while a question waits does nothing.

While the Save As dialog waits for the name of the drawing's file, it stays a Save As until the drawing is saved there or the dialog is closed: what you draw meanwhile is saved with the drawing, a click on a file only puts its name in the name box, and a save that fails leaves the dialog open for another try, with the close or command it was opened for still waiting. Meanwhile the main window starts nothing that would end the program, replace the drawing, put it aside or take the dialog (closing, New, Open, Save, Save As, Restore File from Crash, a demonstration drawing, Design Symbol, a circuit simulation, Insert > Picture File, the library dialogs): the Save As comes to the front instead, also when it was minimised. Save the drawing there, or close the dialog, first. New, Open or a demonstration drawing whose own question opened the Save As goes on once the drawing is saved; a Cancel to that question calls it off for good.

The program's own windows (the file dialog, Favorite Folders, Document Layout, Text Properties, the print windows, the error log and the Symbol Manager) stay above the main window, so a click on the drawing never hides them. This help window is a window of its own: read it beside the drawing or maximised over it; a click on the drawing brings the drawing forward, Help > Contents (F1) brings the help forward again, and minimising the help leaves the main window as it is. A file dialog left open to open a drawing asks first whether to save the drawing if it has changed since, as File > Open does. Design Symbol and a circuit simulation close the windows that would act on the drawing they put aside: Document Layout, the print dialog, Text Properties, and a file dialog open to open a drawing or insert a picture."""),

("The Data Folders", """\
Your work is kept in the folder "Voltrane" in your documents folder:

Drawings - your drawings (.vtd) and templates (.tpl). File > Open Existing Drawing and Insert > Picture File open the file dialog here; Save As opens it in the folder of the open drawing, and here for an untitled or new drawing and for a demonstration drawing, which is saved among your drawings rather than beside the program.
Bitmaps - pictures of the canvas saved with File > Save Image as Bitmap.
Data Files - the preferences file "UserPreferences.upf" (the default printer, a printer option and the print line weight), the error log "Error Log.txt" and the crash copy of the drawing "Temp_Drawing.vtd" (see Restoring After a Crash).

The data folder also holds your user symbol library "User Symbols.lib" and the folder "User Symbols" with its symbols (see User Symbols and Libraries). The file dialog opens in the data folder itself for Libraries > Open User Library and Merge Symbols from Another Library, and for Copy Button and Transfer Button to Another Library.

"Error Messages.txt" in the data folder traces the last start, step by step. If a start ever fails, its last "Entering ..." line names the step that was running.

Beside the program itself are kept the help topics ("Help_Topics.vht"), the favourite folder list ("Favorite Folders.vfl"), the drawings of the circuit simulation ("Simulation Files") and the settings of the installation ("Voltrane.ini")."""),

("The Palette", """\
The palette at the left of the window holds the buttons of the current library. The NEMA Electrical library, shown at the start, has 92 buttons on most screens and 88 on a screen of low height. The first fourteen buttons are the drawing tools (Text, Connection Point, Dashed Line, Line, the four arcs, the two circles, Dashed Square and Square) in every library; the others are device symbols such as contacts, coils, push buttons, limit switches, timers, fuses, transformers, lamps and terminals.

Every button shows a small picture of its symbol. Clicking a button arms its tool, and the button is shown pressed.

Some buttons have variants, for example a symbol drawn horizontally or vertically. When the pointer passes over the middle of such a button, a small strip of its variants opens beside it (once the button has been clicked, anywhere over the button); a click on the button alone does not open it. Move onto the strip and click the variant you want.

Libraries > NEMA Electrical (F4), Electronic (F5) and IEC (F6) fill the palette with another built-in library (see The IEC and Electronic Libraries)."""),

("Placing Devices", """\
Click a device button in the palette: the button stays selected and the status line asks for a location. Move the pointer over the canvas: the symbol follows it as a red outline, which turns blue when the pointer stands on a snap point. The coordinates beside the tool bar show the snapped point in inches.

Click to place the symbol at the snapped point. The tool stays armed, so you can place the same symbol again with the next click. Press RESET or Esc to end it. With a tool armed, the arrow keys step to the neighbouring palette button.

Many devices are placed with a label (see Device Labels). Edit > Drawing Attributes > Repeat Previous Device (Ctrl+T) arms the last device again."""),

("Device Labels", """\
With Options > Attach Labels for Popular Devices checked (the default), placing a popular device, such as a contact or a coil, also places a text label next to it. The text box in the tool bar then holds the start of the device's name, for example CR for a contact, with the cursor after it: type the rest (1 for CR1) and press Enter.

Options > Separate Symbol Name from Number puts a space after the name of a device's label as it is placed, so that the number you type stands apart from the name.

Options > Auto-Increment Label Caption does not number devices or their labels. It numbers the texts of the Text tool (see Text Labels). While it is checked, the name you type for a device just placed does not reach its label, which keeps the name it was placed with, and typing does not change a label you click either; uncheck the option to name devices, or use Edit > Text Attributes > Text Properties.

A label is an ordinary text label of the drawing: it is saved, printed, selected, moved and deleted like any other text (see Text Labels)."""),

("Text Labels", """\
Click the Text button of the palette. The status line asks you to click an insertion point. Move the pointer over the canvas: the text box appears in the tool bar with the text selected ("Type New Text" each time the tool is armed after RESET or Esc, the text just placed while the tool stays armed), and the text follows the pointer as a preview, centred on the pointer (on the snap point while the cross-hair marks one) where the label will be placed. Keys typed before the pointer is over the canvas go nowhere.

Type the text into the text box; the preview shows it as you type. Then click on the canvas, or press Enter: either way the label lands exactly where its preview stands. You may edit the text before or after choosing the place. Press RESET when you have finished.

New labels use the default label font. An empty text is placed as "Type New Text".

With Options > Auto-Increment Label Caption checked, every text placed with a click steps on in the text box, ready for the next click: a number goes up by one (7 becomes 8, 2.5 becomes 3) and a single letter becomes the next one (B becomes C, y becomes z; Z and z stay); any other text stays as it is. A text placed with Enter does not step on, and Undo and Redo leave the next text in the box. While the option is checked, typing does not change a label that is already placed.

With no tool armed, click a label to select it (click again to deselect it). When it is the only selected label, its text appears in the text box, where you can change it: the box edits only the label whose text it shows. Shift+Del there deletes the selection. A click that deselects the label or selects another label with it, a right click on another label, Select All, Esc or RESET, Undo or Redo, a delete, New, Open, a demonstration drawing, Restore File from Crash or a simulation ends the edit and empties the box, and the label shows its stored text again: typing and Enter then change no label until you click one again. Ctrl+Z and Ctrl+R undo and redo the drawing also while the keyboard is in the box, ending the edit; the typing in the box is not undone on its own. If the label has been changed in another way since its text came into the box (with Text Properties, for example), Enter changes nothing and the status line says so. The keys go to the drawing, also when the edit ended in another window such as the file dialog's "Open this File", never to a setting such as the symbol scale. To move labels, click them first, then drag one of them: every selected label moves with it, as one undo step. Dragging a label that is not selected moves nothing. A right click on a label opens the Text Attributes menu.

Edit > Text Attributes > Text Properties opens the text properties dialog: it sets the text of the current label and the font, size, bold and italic of every selected label. With no label selected (a label clicked, then Esc), Apply sets the text and font of the label whose text it shows. "Make Default" makes that font the one new labels take, until the program ends. The dialog may stay open while you go on drawing: Apply changes the labels it was opened for (the one whose text it shows and those selected then), never labels clicked or selected since, and only while they hold what they held when it opened. Once one of them has been changed (in the text box, by Undo or Redo, by another Apply, dragged or nudged) or deleted, or another drawing has come in, Apply changes nothing and says so; click the label and choose Text Properties again. A delete of another label, or an undo that leaves them as they were, does not stop it."""),

("Lines and Dashed Lines", """\
Click the Line or Dashed Line button of the palette. Click a start point on the canvas, then click each further corner: the line is drawn segment by segment, each segment from the last point to the new one, with every point snapped. A double click ends the chain; click again for a new chain, or press RESET to end the tool. A drawing that replaces this one (New, Open, a demonstration drawing, Restore File from Crash, a circuit simulation, Design Symbol or Exit Design) ends a chain, a square's first corner and the Text tool's text waiting for its click, as RESET does; the tool stays armed, except after Design Symbol and Exit Design, which end it.

The Heavy and Thin buttons beside the snap button choose the weight of the lines you draw next. Dashes show only on thin lines.

The arrow keys stretch selected lines and squares by one snap step."""),

("Squares, Circles and Arcs", """\
Square and Dashed Square: click one corner, then the opposite corner.

Small Circle and Large Circle: a small panel opens where you can edit the radius in inches; then click on the canvas where the circle's left edge goes: the circle is drawn to the right of that point, its centre one radius further right. The outline that follows the pointer shows it there before the click.

Arc Down, Arc Up, Arc Left and Arc Right: edit the radius and the start and end angles in degrees in the panel, then click the centre. Angles are counted counter-clockwise from three o'clock.

A radius that is not a number is refused with "Radius information invalid."."""),

("Connection Points", """\
The Connection Point button places a solid dot where wires join. Click the button, then click each junction on the canvas; every point snaps to the grid like any other device."""),

("Snap and the Grid", """\
Devices, user symbols, connection points, the points of lines and squares, the left edges of circles, the centres of arcs and the points of a copy or move snap to the snap grid, 0.25 inch by default. The outline that follows the pointer turns blue, and the cross-hair shows, where the pointer stands on a snap point; a click places on the last snap point the pointer stood on, never more than one snap step from the pointer.

Texts are not held to the snap grid: a text is placed centred where its preview stands, on the pointer, or on the snap point while the cross-hair marks one. Pictures are not snapped: an inserted picture is placed at the top left of the part of the page in view, and a picture or a label you drag follows the pointer freely.

The quarter-inch grid is shown on the canvas; Options > Show Grid hides or shows it.

The snap button of the tool bar shows the current snap. Left click it to change the snap; right click it to go back to the default of 0.25 inch. Options > Edit Snap (F2) does the same as a left click. The < and > buttons beside it, and the keys Ctrl+Left and Ctrl+Right, halve and double the snap. The smallest snap is 1/1024 inch."""),

("Zoom and Scrolling", """\
The zoom buttons + and - of the tool bar do not change the view at once: they arm a zoom. The button turns cyan and the pointer over the canvas becomes a magnifying glass. Each click on the canvas then enlarges (+) or reduces (-) the view by a factor of 1.25 at the point clicked, and the status line shows the new scale, such as "Current Scale = 125%". A step from 100 % keeps the point clicked where it is in the window; a step from any other scale brings the point clicked to that same place in the window, as far as the edges of the page allow. The zoom stays armed, and a click on the canvas does nothing else, until you press RESET or Esc or choose a palette button.

Edit > Zoom In (CTRL +) and Edit > Zoom Out (CTRL -), and the keys Ctrl+= and Ctrl+-, zoom one step at once, at the point last clicked, and arm the zoom for the next clicks as the buttons do. The view zooms in by at most 10 steps from 100 % and out by at most 5. Zooming changes only the view: the drawing keeps its size in inches and prints at full scale.

The scroll bars of the page frame move the view over a page larger than the window; Page Up and Page Down scroll by a screenful.

Edit > Enable Drawing Window Stretch (Ctrl+W) lets you make the visible drawing area wider or narrower: drag once in the strip at the right edge of the page frame. The area keeps at least one inch of canvas and never goes past the edge of the window."""),

("Symbol Scale", """\
The symbol scale box of the tool bar sets the size at which new device symbols are drawn: choose a scale from its list, or type one and press its OK button. Symbols already placed keep their size."""),

("Selecting", """\
Press RESET so that no tool is armed. Then:

Click a line to select it.
Drag from the upper left to the lower right to draw a selection band: everything inside it is selected.
Move the pointer over a device: a small red grip appears over it; click the grip to select the device.
Click a label or an inserted picture to select it; click it again to deselect it.
Edit > Drawing Attributes > Select All (Ctrl+A) selects everything.

Selected items are drawn in the selection colour (Options > Change Selection Color chooses it), and the status line counts the selected devices. RESET clears the selection."""),

("Deleting, Copying and Moving", """\
Edit > Drawing Attributes > Delete Selected Devices (Shift+Del) deletes everything selected. It is offered only while something is selected, as are Copy and Move.

Edit > Drawing Attributes > Copy Selected Devices (Ctrl+C) copies what is selected: devices, lines, labels and pictures. The next click on the canvas is the first point; every further click pastes one more copy, shifted by the distance from the first point to that click. RESET, Esc or a double click ends the copy. Once its first point is taken, a copy goes on pasting into a drawing that replaces this one (New, Open, a demonstration drawing). While a copy or move waits for its first point, File > New is not possible and says so before it asks to save; every other command that replaces the drawing ends such a copy or move, and a move waiting for its second point.

Move Selected Devices (Ctrl+M) moves the selection: click the first point, then the point it is to go to.

Paste Devices from Memory (Ctrl+V) is offered once a copy or move has been ended, until a RESET that ends none. It then tells you how to paste while a copy waits for its paste points, and says "Nothing has been copied." otherwise; the pasting itself is done with clicks.

Shift and the arrow keys move the whole selection by one snap step; the arrow keys alone stretch selected lines and squares. Each deletion, paste and move, and each press of an arrow key, can be undone with Ctrl+Z."""),

("Undo and Redo", """\
Edit > Drawing Attributes > Undo Last Action (Ctrl+Z) takes back the last change to the drawing: a placed device, label or user symbol, a line, a deletion, a paste, a move or a recolouring. Redo Last Action (Ctrl+R) puts back what was undone.

The program remembers the last 500 steps. When there is nothing more to take back it says "Nothing more can be undone."; when nothing more can be put back, "Nothing more can be re-done."."""),

("Reset", """\
The RESET button of the tool bar, the Esc key and Edit > Drawing Attributes > Reset Drawing (ESC Key) end whatever tool is running, clear every selection, redraw the canvas and show "Drawing Reset and Ready. Click on a symbol for placement." in the status line.

Press it whenever you are unsure what the next click will do."""),

("New Drawings and Templates", """\
File > New Drawing (Ctrl+N) starts an empty drawing named Untitled. If the open drawing has changed, you are asked first whether to save it; Cancel keeps it open, and Yes saves it (through Save As when it has no name yet) before the new drawing starts. The Save As of a new drawing opens in your "Drawings" folder, also after a demonstration drawing.

A template (.tpl) is a drawing saved as a starting point, for example a page border with a title block. Save a drawing as a template by choosing "Template File" as its type in File > Save As. The template "Control Panel Border.tpl" is shipped with the program."""),

("Opening Drawings", """\
File > Open Existing Drawing (Ctrl+O) shows the file dialog in your "Drawings" folder, listing drawings (.vtd) and templates (.tpl). Click a file to see a small black preview of it; the open drawing is not touched by a preview. "Open this File", a double click or Enter opens it.

If the open drawing has changed, you are asked first whether to save it. No drops its changes only for the file you open: if you close the dialog without opening one, or the file cannot be read, the drawing stays with its changes, and you are asked about them again. The same holds when a demonstration drawing or a crash copy cannot be opened, or a circuit simulation cannot show its first picture (it then does not start). When Yes saves it through Save As, the file dialog comes back for your choice once the drawing is saved, and until then the drawing stays open under the name it was saved as, which the window's caption shows.

Pictures inserted into a drawing are kept in a folder named after the drawing beside it; a picture that cannot be found is reported when the drawing opens."""),

("Saving Drawings", """\
File > Save Current Drawing (Ctrl+S) saves the drawing under its name. A drawing that has no name yet (Untitled) opens Save As instead, and so do the demonstration drawings "Demo1.vtd" and "Demo2.vtd", which are saved only under a new name.

File > Save As shows the file dialog with a name box: type the name, choose the type ("Standard Drawing" or "Template File") and the folder, and save. You are asked before an existing file is overwritten. The status line says "File saved." when it is done, and the drawing stays on the canvas under the name it was saved as, which the window's caption shows. A save starts a new drawing, or opens another file, only when you chose File > New, Open or a demonstration drawing and answered Yes to its question whether to save the drawing first.

Names may not hold any of the characters / \\ : * ? < > | or a double quote."""),

("The File Dialog", """\
The program's own file dialog opens drawings and saves them under new names. It shows the drive and folder lists, the files of the folder shown, and a preview of the file you last clicked. The dialog is sized around the preview, but never smaller than its own lists and buttons need, whatever the page of the drawing previewed.

"Create New Folder" (Ctrl+N in the dialog) makes a folder below the one shown and goes into it. Its Save or Cancel puts the keyboard back in the name box of a Save As, where Enter saves, and in the file list otherwise; Esc while you name the folder cancels only the new folder. The "Look in My Favorite Folders" box takes you to a folder of your favourite folder list, and "Add Selected to Favorite Folders" adds the folder shown to it (see Favorite Folders). Cancel/Exit closes the dialog without doing anything."""),

("Favorite Folders", """\
The "Look in My Favorite Folders" box of the file dialog lists your favourite folders. Choose one from its list, or type a folder, and press Go to show it in the dialog; a folder that is not there is reported with "Couldn't navigate to selected folder.".

"Add Selected to Favorite Folders" (also in the dialog's Options menu) adds the folder shown to the list, once whatever its letter case, and saves the list at once.

Options > Manage Favorite Folders in the file dialog opens the manager. Choose an entry and use "Move Selected Higher", "Move Selected Lower" or "Remove Selected"; "Browse for New" opens the file dialog to find a folder to add, and a folder added from any file dialog while the manager is open shows at once at the end of its list, so that its save keeps it; from a Save As of the drawing it keeps the Save As as it is and tells you to go to the folder there and use "Add Selected to Favorite Folders". The file dialog then comes to the front to work in, and a manager it would hide moves beside it, in sight; so it does whenever the program brings a file dialog forward over the manager (File > Open, Save As, Browse for New, or a Save As that a command sends you back to). A click of your own on the file dialog leaves the manager where it is, behind it if the dialog covers it: Options > Manage Favorite Folders brings it forward again. "Save and Exit" and "Save and Continue" keep your changes; "Exit No Save" leaves the saved list as it was, and closing the manager with unsaved changes asks first.

The list is kept in "Favorite Folders.vfl" beside the program."""),

("Restoring After a Crash", """\
After every change, and before each placement, the program writes a copy of the drawing to "Temp_Drawing.vtd" in the "Data Files" folder of your data folder. No copy is written in symbol design mode: meanwhile the copy holds the drawing you put aside, as it was when you pressed "Design Symbol". If the program or the computer stopped before you saved, start the program again and choose File > Restore File from Crash: the copy is opened as the current drawing. Save it under a name at once.

Every edit counts as a change, a new page layout, Text Properties, a dragged label and an inserted or moved picture among them; a Text Properties Apply, a layout or a click that changes nothing is no change. The copy holds no pictures: after a picture is inserted or moved it holds the drawing's devices, labels and page as they then stand, and a restored drawing comes back without its pictures. The pictures of a saved drawing stay in its file and its picture folder."""),

("Printing", """\
File > Print Circuit (Ctrl+P) opens the print dialog. Choose a printer from the list and the number of copies, then press Print.

The drawing prints at full scale on the paper size and orientation of its page layout, one page per copy. Lines print at the print line weight, heavy lines at twice that weight, and white prints as black. The caption of the dialog counts the copies while they print; Cancel Print stops the run before its next copy.

An 11 x 17 landscape page goes on Ledger paper, or turned on Tabloid paper where the printer has no Ledger."""),

("Printing to PDF", """\
The printer list always ends with "PDF File". Printing to it writes a PDF file into your documents folder, edge to edge with no unprintable margin, so the drawing can be printed where no printer is installed or sent to someone else. The file is named after the drawing: "Plant 4.vtd" prints to "Plant 4.pdf", and an untitled drawing to "Voltrane Printout.pdf".

An earlier printout is never replaced: when "Plant 4.pdf" is already there, the next printout is "Plant 4 (2).pdf", then "Plant 4 (3).pdf", and so on. The status line then says where the file was written."""),

("Printer Options and Line Weight", """\
Options > Printer Options chooses the printer and the print line weight, from 1 to 6 printer pixels. The choice holds until the program ends; check "Save Printer and Options as Default" to keep it for every later start. The defaults are kept in lines 22 to 24 of "UserPreferences.upf" in "Data Files"."""),

("Saving the Canvas as a Bitmap", """\
File > Save Image as Bitmap (Ctrl+B) saves what the canvas shows as a picture. When the grid is shown you are first asked whether the grid is to be saved in the picture too.

Type a plain file name: the picture is saved as a .bmp file in your "Bitmaps" folder (you are asked before a file is overwritten) and opened in the desktop's image viewer; where the desktop has none, a message says where the picture was saved."""),

("Page Layouts", """\
A drawing has a page layout: a page size and an orientation. The canvas is sized to the page, the drawing prints on the paper of that size, and the layout is saved with the drawing.

The Layout menu switches the page at one click between 8.5 x 11 Portrait, 8.5 x 11 Landscape, 11 x 17 Portrait and 11 x 17 Landscape. Layout > More Choices opens the "Document Layout" dialog with all twelve page sizes (seven in inches, five in millimetres), each portrait or landscape, and a preview of the page; Apply lays the canvas out on the new page and redraws the drawing.

New drawings use 8.5 x 11 portrait; a drawing you open brings its own layout with it."""),

("Drawing Colors", """\
The box beside the colour button of the tool bar shows the colour in which new symbols, lines and shapes are drawn. The colour is saved with each item and printed as it is, except that white prints as black.

Click the colour button to open a palette of 36 colours under it, and click a colour to make it the drawing colour. While Options > Enable Color Change for Labels is checked, new labels take the colour too. When something is selected, the chosen colour recolours the selection at once; Undo takes the recolouring back.

After Options > Change Selection Color, the next colour you choose becomes the colour in which selected items are shown; a click on the colour box then takes the drawing colour for it. This lasts only while the palette it opened shows: once the palette hides (Esc, RESET, another drawing), the next colour you choose is the drawing colour again.

Keys: Ctrl+Alt with B, R, G, Y, C, M, U or V picks black, red, green, yellow, cyan, magenta, blue or purple."""),

("User Symbols and Libraries", """\
User symbols are symbols of your own, made of lines, squares, circles, dots, arcs and text labels. The symbols of the current user library appear as buttons to the right of the page, up to six to a row. Click one to arm it: the symbol follows the pointer, and a click on the page places it, at the chosen symbol scale, as ordinary lines, shapes and labels. Undo takes a whole placed symbol back in one step. A drawing keeps its placed symbols as they were drawn, whatever later happens to the library.

The program starts with the library "User Symbols", as the window's caption shows. On the first start it is filled from the library shipped with the program: a terminal strip, a motor, a heater, a horn, a fused disconnect, a ground and a buzzer.

A user library is the file "<name>.lib" in the data folder, listing its symbols, beside a folder of the same name with each symbol's definition (.uds) and its two button pictures (.bmp). A symbol whose files are not all there is left out. When a library holds more symbols than the screen has buttons for, the first ones are shown and you are told how many could not be."""),

("The Options Menu", """\
The Options menu holds the settings of the drawing session. A check mark shows which settings are on.

Edit Snap (F2) - change the snap.
Show Grid, Enable Thick Symbols and Enable Black Background - change the canvas at once.
Attach Labels for Popular Devices and Separate Symbol Name from Number - change how device labels are placed.
Auto-Increment Label Caption - numbers the texts of the Text tool; while it is checked, typed names do not reach device labels (see Device Labels).
Enable Color Change for Labels - new labels take the drawing colour.
Change Selection Color - the next colour chosen becomes the selection colour.
Printer Options - the printer and the print line weight.

The settings hold until the program ends; the printer and its options can be kept for every start."""),

("Keyboard Shortcuts", """\
F1 - this help
F2 - change the snap
F4, F5, F6 - the NEMA Electrical, Electronic and IEC libraries
Ctrl+N - new drawing
Ctrl+O - open a drawing
Ctrl+S - save the drawing
Ctrl+B - save the canvas as a bitmap
Ctrl+P - print
Ctrl+Q - exit
Ctrl+A - select all
Ctrl+C - copy the selection
Ctrl+M - move the selection
Ctrl+V - how to paste
Shift+Del - delete the selection
Ctrl+Z - undo
Ctrl+R - redo
Ctrl+T - repeat the previous device
Ctrl+W - drawing window stretch
Esc - reset
Enter - place the typed text of the text tool
Ctrl+= and Ctrl+- - zoom in and out
Page Up and Page Down - scroll by a screenful
Ctrl+Left and Ctrl+Right - halve and double the snap
Ctrl+Alt+B, R, G, Y, C, M, U, V - black, red, green, yellow, cyan, magenta, blue, purple
Arrows - with a tool armed, the neighbouring palette button; otherwise stretch the selected lines and squares
Shift+arrows - move the selection

While a circuit simulation runs, none of these keys acts except F1.

In the help window: Ctrl+N new topic, Ctrl+P print the topic, Ctrl+S save the help file, Ctrl+R rename the topic, Ctrl+D delete the topic, Ctrl+F find, Ctrl+G find again."""),

("Demonstration Drawings", """\
Help > Open Demonstrational Drawing 1 opens "Demo1.vtd", a start/stop station with a seal-in contact and a run light; Help > Open Demonstrational Drawing 2 opens "Demo2.vtd", a control relay with indicator lamps. If the open drawing has changed you are asked first whether to save it. During a circuit simulation either one ends the simulation first, as User Mode > Normal (Drawing) does.

The "Drawings" folder also holds "Motor Forward Power And Logic.vtd" and "Motor Reverse Power And Logic.vtd": each shows a motor starter's fuses, main contacts, overload heaters and motor beside its control circuit, with stop, start with seal-in, the other starter's interlock contact, the overload contact, the coil and a run light. The template "Control Panel Border.tpl" is a page border to start a drawing from."""),

("Using Help", """\
The list at the top shows the help topics in alphabetical order. Click a topic, or move through the list with the arrow keys, to show its text below; the title of the topic stands above the text.

File > Print Displayed Topic (Ctrl+P) prints the topic on the current printer, with its lines broken as the window shows them, so a wider window gives longer lines. On the "PDF File" printer the file is named after the topic and never replaces an earlier one (see Printing to PDF). File > Copy Selected Topic and Description puts the title and the text on the clipboard, to paste into another program.

Options > Refresh Help Topics reads the topics again from the help file, dropping changes that were not saved."""),

("Searching Help", """\
Type a word or phrase into the "Search for..." box and press Find Now (or Enter, or Ctrl+F). The first topic whose text holds it is shown with the phrase selected. Find Again (Ctrl+G) finds the next place, in the same topic first and then in the following topics; at the end it says "End of Search".

Letter case does not count. Only the texts are searched, not the titles. A phrase of several words is found only where the words stand together, in that order, so single words give the most predictable results."""),

("Editing Help Topics", """\
The help topics can be changed and added to:

File > Create a New Help Topic (Ctrl+N) asks for a title; type the text into the text box and save.
Type into the text of any topic to change it.
File > Save Current Help File (Ctrl+S) saves the changes.
Edit > Rename Current Topic (Ctrl+R) gives the topic a new title.
Edit > Delete Current Help Topic (Ctrl+D) deletes it, after a question.

If you choose another topic or close the window with changes unsaved, you are asked whether to save them. The help file holds at most 64 topics. Titles and texts may hold accented letters but not a small thorn, which the help file uses to separate its topics."""),

("Errors and the Error Log", """\
When something goes wrong the program shows a "Program Error" box with the date and time, where the error happened, and the error's number and description, and it adds the same entry to "Error Log.txt" in "Data Files". The same error is shown only once in a row, but every occurrence is logged.

Admin > View Error Log File shows the log. Its File menu opens the log in the desktop's text editor, or exports it together with the open drawing into the data folder, ready to send to support.

If you report a problem, please include the entries of the error log."""),

("The IEC and Electronic Libraries", """\
Besides NEMA Electrical, the program has two more built-in libraries of device symbols. Libraries > Electronic (F5) fills the palette with 61 buttons of electronic parts, and Libraries > IEC (F6) with 88 buttons of symbols drawn the IEC way. Libraries > NEMA Electrical (F4) brings the first library back.

Every button of every library has its picture, arms its device and opens its variants in the strip, as in NEMA Electrical. After a switch every button starts again at its first variant.

A tool armed before the switch stays armed if its button keeps its caption, as the fourteen drawing tools at the top do in every library. Where the new library puts another device on that button, or none, the tool ends as RESET ends it."""),

("Inserted Pictures", """\
A drawing can hold pictures beside its symbols and lines. They are kept in a folder named after the drawing, beside it; a picture that cannot be found is reported when the drawing opens.

Insert > Picture File (Ctrl+I) opens the file dialog on the pictures of a folder (bitmaps, icons, metafiles, JPEG and GIF images); the one you choose is placed at the top left of the part of the page in view.

The Insert menu is not in the menu bar when the program starts, and Ctrl+I does nothing until it is. To bring it there, run any circuit of User Mode > Circuit Simulation and end it with User Mode > Normal (Drawing): from then on Insert stays in the menu bar, except while a simulation runs. The drawing you had open is replaced by the simulation, so save it first and open it again afterwards.

With no tool armed, click a picture to select it and click it again to deselect it. Drag it to move it. When you release it, the picture is also saved as "TempImage(n)" in your "Drawings" folder; if that fails you are told, and the picture keeps its new place.

Selected pictures are copied, moved and deleted with the rest of the selection."""),

("Circuit Simulation", """\
User Mode > Circuit Simulation runs one of three demonstration circuits: Circuit Seal vs. No Seal (two start/stop stations, the second with a seal-in contact), On Delay Timer and Off Delay Timer (a start/stop station driving a timing relay T1 whose timed contact lights a lamp). If the open drawing has changed you are asked first whether to save it.

The palette, the tool bar and every menu but User Mode and Help make way for the simulation panel. The legend across the top of the page gives the colours: red for 120 V, blue for neutral, magenta for a ghost (a wire joined to neither side) and cyan for current. Meanwhile the keys of the hidden tool bar and menus do nothing (the snap, colour, zoom and page keys, Esc and the menu shortcuts), so no setting changes out of sight, and "Design Symbol" is off. Help > Open Demonstrational Drawing 1 or 2 ends the simulation, as User Mode > Normal (Drawing) does, and then opens the drawing as usual.

Over a push button the pointer becomes a hand; press and release the button to see what the circuit does. The timer T1 runs out after 5 seconds. "View Voltage" and "View Current" switch between the two views.

User Mode > Normal (Drawing) brings the window back, with the Insert and Manage menus added to the menu bar. The last picture of the simulation stays on the canvas as an untitled drawing, which you may save under a name of your own. While the simulation runs its pictures are never marked changed or saved, whatever window was left open, and closing the program asks nothing about them."""),

("The Help and Admin Menus", """\
Help > Contents (F1) opens this help. Display Software Version shows the version of the program. Online Video Tutorials and Software Updates ask whether you are connected and then open their web page; Email a Comment opens a new mail in your mail program. Their addresses are settings of the installation, in "Voltrane.ini" beside the program; a command whose address is not set says so instead.

Admin > Back Up User Preference File copies "UserPreferences.upf" into a folder you choose, asking before it replaces an older backup. Restore User Preference File puts a backup you choose back in "Data Files": click it in the file list and press OK. A file that is not a preferences file is refused and nothing changes.

Admin > View Error Log File shows the error log (see Errors and the Error Log).

Admin > Export Existing Drawings into My Documents and Export Existing User Symbols into My Documents copy the drawings, bitmaps, symbol definitions and button pictures of an older installation into your data folder. Files already there are skipped, and you are told how many were copied."""),

("Making a User Symbol", """\
Press "Design Symbol" in the bottom bar. The drawing you had open is put aside with its undo history, and the page becomes an enlarged design area with a 1 inch guide box and a finer snap. Meanwhile File > New Drawing, Open Existing Drawing, Save Current Drawing, Save As, Print Circuit and Restore File from Crash are off, and so are the zoom buttons, Edit > Zoom In and Zoom Out with their keys, the drawing window stretch, the Text button and the page layouts of the Layout menu with More Choices, and Insert > Picture File. Entering the mode closes Document Layout, the print dialog, Text Properties and a file dialog open to open a drawing or insert a picture, since they would act on your drawing; while a Save As of the drawing waits, Design Symbol only brings it to the front. File > Save Image as Bitmap stays on and saves the design area as the canvas shows it. While a circuit simulation runs, "Design Symbol" is off. User Mode > Normal (Drawing) does not leave the mode; "Exit Design" does.

Draw the symbol with lines, squares, circles, solid circles, half circles, arcs and connection points. Then press "Save Symbol" and click the symbol's insertion point: the point that follows the pointer when the symbol is placed. The Symbol Manager shows the button picture; type a name and press "Save Symbol". A name that cannot be a file name is refused, an existing name, in any letter case, asks before it is replaced (the symbol then takes the name as typed, for its files and its one line in the list), and a name whose files would be another symbol's (a new "Motor_Cyan" beside Motor, whose pressed picture is "Motor_Cyan.bmp") is refused with a message naming that symbol. The new button appears as the last user button, and the symbol's drawing statements are put on the clipboard.

Press "Exit Design" to get your drawing back with its undo history, its pictures and its own changed mark. Closing the program in design mode asks about your drawing only when it has unsaved changes, and shows it while it asks; if the close is called off (Cancel, the Save As closed unsaved, or another window keeping the program running), you are back in the design with everything drawn so far."""),

("Managing User Symbols and Libraries", """\
Right-click a user button for the Manage menu. Delete Selected User Button asks, then deletes the symbol from the library. Change User Button Order lets you drag buttons to new places; press "Save User Symbol Order" when through. Copy Button to Another Library and Transfer Button to Another Library let you choose another library's list file in the file dialog and copy or move the symbol there. The dialog acts on the symbol it was opened for, and only while the library it was opened in is still current and still lists that symbol; otherwise it says so and changes nothing. A full library, or one that already holds any of the symbol's files, is refused. Deleting or moving a symbol leaves every file that another symbol of the list still uses.

Libraries > Open User Library (Ctrl+L) opens another library, Create New User Library (Ctrl+Y) makes an empty one, and Index to Next User Library (F9) and Index to Previous User Library (F8) step through the libraries of the data folder. Merge Symbols from Another Library copies the symbols of the chosen library that the current one does not hold yet, when both together fit on the screen's user buttons; it merges into the library that was current when its dialog opened, and refuses if another library has been made current since or that library is gone. A symbol whose files are already in the current library is left out; unless the current list names it, one message says which symbols were left out and why."""),
]



def main(path):
    assert 25 <= len(TOPICS) <= 63
    out = bytearray()
    for k, (title, text) in enumerate(TOPICS):
        key = 191 + k
        data = (title, text)
        for part in data:
            encoded = part.encode("cp1252")
            assert all(b < 191 for b in encoded), part[:40]
        out += bytes([254]) + title.encode("cp1252") + bytes([key]) + b"\r\n" + bytes([key])
        out += text.replace("\n", "\r\n").encode("cp1252") + b"\r\n\r\n"
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/Help_Topics.vht")
