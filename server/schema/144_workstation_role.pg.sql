-- The roles the server ships. A desk login is made a member of nuve_desk
-- (see docs/workstation-role.md); nuve_desk reaches every ordinary table of
-- the schemas below and nothing else. A saved recipient query runs as
-- nuve_recipients, which reads only the recipient lists. Roles belong to the
-- whole server, so an installer without the right to make them leaves them
-- out and says so; the tables work as before.
DO $$
BEGIN
    BEGIN
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nuve_desk') THEN
            CREATE ROLE nuve_desk NOLOGIN;
        END IF;
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nuve_recipients') THEN
            CREATE ROLE nuve_recipients NOLOGIN;
        END IF;
        IF NOT pg_has_role('nuve_desk', 'nuve_recipients', 'MEMBER') THEN
            GRANT nuve_recipients TO nuve_desk;
        END IF;
    EXCEPTION
        WHEN insufficient_privilege THEN
            RAISE WARNING 'roles nuve_desk and nuve_recipients not made: % (a role with CREATEROLE must run the install)',
                SQLERRM;
        -- Another database of the same server made them at the same moment.
        WHEN OTHERS THEN
            RAISE WARNING 'roles nuve_desk and nuve_recipients: %', SQLERRM;
    END;
END;
$$;

-- The key lives in a schema no grant on the ordinary tables reaches; only
-- the owner's functions use it.
CREATE SCHEMA IF NOT EXISTS nuve_vault;
REVOKE ALL ON SCHEMA nuve_vault FROM PUBLIC;
ALTER TABLE ZZ_PERSONAL_KEY SET SCHEMA nuve_vault;

CREATE OR REPLACE FUNCTION fn_encipher_personal(x text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    iv bytea;
BEGIN
    IF x IS NULL OR x = '' THEN
        RETURN NULL;
    END IF;
    iv := gen_random_bytes(16);
    RETURN 'ENX:' || translate(encode(iv || encrypt_iv(convert_to(x, 'UTF8'),
                                                     (SELECT key_bytes FROM nuve_vault.zz_personal_key),
                                                     iv, 'aes-cbc/pad:pkcs'), 'base64'), E'\n', '');
END;
$$;

CREATE OR REPLACE FUNCTION fn_za010ms_04(x text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    raw bytea;
    plain text;
BEGIN
    IF x IS NULL THEN
        RETURN x;
    END IF;
    IF x ~ '^ENC:([0-9A-Fa-f]{2})*$' THEN
        RETURN convert_from(decode(substr(x, 5), 'hex'), 'UTF8');
    END IF;
    IF x !~ '^ENX:[A-Za-z0-9+/]+={0,2}$' THEN
        RETURN x;
    END IF;
    raw := decode(substr(x, 5), 'base64');
    IF length(raw) < 32 OR length(raw) % 16 <> 0 THEN
        RETURN x;
    END IF;
    plain := convert_from(decrypt_iv(substr(raw, 17), (SELECT key_bytes FROM nuve_vault.zz_personal_key),
                                     substr(raw, 1, 16), 'aes-cbc/pad:pkcs'), 'UTF8');
    RETURN CASE WHEN plain = '' THEN x ELSE plain END;
EXCEPTION WHEN others THEN
    RETURN x;
END;
$$;

-- Grants the shipped roles what they need on every table there is now. The
-- installer runs it after the schema files, so tables that later files add
-- are covered without changing this one.
CREATE OR REPLACE FUNCTION nuve_grant_roles() RETURNS void
LANGUAGE plpgsql SET search_path = public, pg_temp AS $$
DECLARE
    t record;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nuve_desk')
       OR NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'nuve_recipients') THEN
        RETURN;
    END IF;
    EXECUTE 'GRANT USAGE ON SCHEMA public, sms, lms TO nuve_desk';
    EXECUTE 'GRANT USAGE ON SCHEMA public TO nuve_recipients';
    FOR t IN
        SELECT n.nspname, c.relname, c.relkind
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname IN ('public', 'sms', 'lms') AND c.relkind IN ('r', 'p', 'v', 'm', 'S')
    LOOP
        IF t.relkind = 'S' THEN
            EXECUTE format('GRANT USAGE, SELECT, UPDATE ON SEQUENCE %I.%I TO nuve_desk', t.nspname, t.relname);
        ELSIF t.nspname = 'public' AND t.relname = 'zz_schema' THEN
            -- Installing and upgrading is the owner's work.
            EXECUTE 'GRANT SELECT ON public.zz_schema TO nuve_desk';
        ELSE
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON %I.%I TO nuve_desk', t.nspname, t.relname);
        END IF;
    END LOOP;
    -- The lists a saved recipient query reads (messaging/RecipientQuery
    -- names the same tables).
    FOR t IN
        SELECT c.relname
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE n.nspname = 'public' AND c.relkind = 'r'
           AND c.relname IN ('ba010ms', 'bb010ms', 'ca010ms', 'ca020ms', 'cc010ms', 'cc020ms', 'cf020ms',
                             'za010ms', 'qa010ms', 'qg010ms', 'qa160ms')
    LOOP
        EXECUTE format('GRANT SELECT ON public.%I TO nuve_recipients', t.relname);
    END LOOP;
END;
$$;
