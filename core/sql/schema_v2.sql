-- Gaugemark database, schema version 2: the free-text index.
--
-- ItemText holds, for every item, the seven text fields that the free-text
-- search looks in, each case-folded by the program's FoldedText so that a
-- substring of the index is exactly a ContainsText match. The trigram
-- tokenizer makes any run of three or more characters a phrase query; it is
-- told to leave case alone because the text is folded already, and its own
-- folding is not the program's. Lookup names are not copied in: they are
-- matched in their own small tables and joined by key.
--
-- The index keeps its own copy of the folded text, so a row is removed by its
-- key alone and never depends on folding the old values the same way again.
-- The triggers keep it in step inside the writing transaction; the program
-- fills it for the items a file already holds.
CREATE VIRTUAL TABLE ItemText USING fts5(
    Title, InventoryNumber, GeneralNotes, HistoryNotes, AlarmCode, DimensionsDetails,
    SaleDetails,
    tokenize = 'trigram case_sensitive 1'
);

CREATE TRIGGER ItemText_Insert AFTER INSERT ON Items BEGIN
    INSERT INTO ItemText (rowid, Title, InventoryNumber, GeneralNotes, HistoryNotes, AlarmCode,
                          DimensionsDetails, SaleDetails)
    VALUES (new.ID, FoldedText(new.Title), FoldedText(new.InventoryNumber),
            FoldedText(new.GeneralNotes), FoldedText(new.HistoryNotes),
            FoldedText(new.AlarmCode), FoldedText(new.DimensionsDetails),
            FoldedText(new.SaleDetails));
END;

CREATE TRIGGER ItemText_Update
AFTER UPDATE OF ID, Title, InventoryNumber, GeneralNotes, HistoryNotes, AlarmCode,
                DimensionsDetails, SaleDetails ON Items BEGIN
    DELETE FROM ItemText WHERE rowid = old.ID;
    INSERT INTO ItemText (rowid, Title, InventoryNumber, GeneralNotes, HistoryNotes, AlarmCode,
                          DimensionsDetails, SaleDetails)
    VALUES (new.ID, FoldedText(new.Title), FoldedText(new.InventoryNumber),
            FoldedText(new.GeneralNotes), FoldedText(new.HistoryNotes),
            FoldedText(new.AlarmCode), FoldedText(new.DimensionsDetails),
            FoldedText(new.SaleDetails));
END;

CREATE TRIGGER ItemText_Delete AFTER DELETE ON Items BEGIN
    DELETE FROM ItemText WHERE rowid = old.ID;
END;
