-- Every change of a deposit moves its count, also a writer's that does not
-- name it (the card import, the folio flag).
CREATE OR REPLACE FUNCTION fn_cb010ms_change_seq() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.change_seq = OLD.change_seq THEN
        NEW.change_seq := OLD.change_seq + 1;
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER tr_cb010ms_change_seq BEFORE UPDATE ON CB010MS FOR EACH ROW EXECUTE FUNCTION fn_cb010ms_change_seq();
