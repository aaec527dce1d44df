-- Every change of a deposit moves its count, also a writer's that does not
-- name it (the card import, the folio flag).
CREATE TRIGGER TR_CB010MS_CHANGE_SEQ AFTER UPDATE ON CB010MS WHEN NEW.CHANGE_SEQ = OLD.CHANGE_SEQ BEGIN UPDATE CB010MS SET CHANGE_SEQ = OLD.CHANGE_SEQ + 1 WHERE KEY_SEQ = NEW.KEY_SEQ; END;
