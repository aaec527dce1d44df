-- Counter names carry the key's scope (the table, then each scope value).
ALTER TABLE ZZ_SEQUENCE ALTER COLUMN SEQ_NAME TYPE VARCHAR(100);

-- A deposit on a folio is used, whichever program put it there; taken off
-- the folio again, it is free again.
CREATE OR REPLACE FUNCTION fn_cb010ms_used() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.folio_manage_no IS NOT NULL THEN
        NEW.use_yn := 'Y';
    ELSIF TG_OP = 'UPDATE' AND OLD.folio_manage_no IS NOT NULL THEN
        NEW.use_yn := 'N';
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER tr_cb010ms_used BEFORE INSERT OR UPDATE ON CB010MS FOR EACH ROW EXECUTE FUNCTION fn_cb010ms_used();
