-- Limits on what rooms take and tell: a send id claimed by the insert itself, votes bounded by
-- the poll's options, blank group titles stored as none, a clear refusal for an invitation into
-- a room its last members have just left, and voters named only to those who may know them.

-- Stores a message of the signed-in user under the given id (a new one without), once the user
-- may post there. The insert claims the id: of two sends with one id at once the second waits for
-- the first, and then is the same send repeated (same sender and room: nothing changes) or is
-- refused, never told it went through when nothing of it was stored.
create or replace function private.post_message(p_conv uuid, p_kind text, p_body text, p_payload jsonb, p_id uuid)
returns void
language plpgsql
set search_path = ''
as $$
declare
  me uuid := private.me();
  stored uuid;
begin
  perform private.require_can_post(p_conv);
  insert into public.messages (id, conversation_id, sender_id, body, kind, payload, created_at)
  values (coalesce(p_id, gen_random_uuid()), p_conv, me, p_body, p_kind, p_payload, clock_timestamp())
  on conflict (id) do nothing
  returning id into stored;
  if stored is null
     and not exists (select 1 from public.messages where id = p_id and sender_id = me and conversation_id = p_conv) then
    raise exception 'message id taken';
  end if;
end
$$;

-- The stored title: trimmed, and none when it shows nothing (the app then names the room after
-- its members).
create or replace function private.group_title(p_title text) returns text
language plpgsql immutable
set search_path = ''
as $$
begin
  if private.is_blank(p_title) then
    return null;
  end if;
  if char_length(btrim(p_title)) > 100 then
    raise exception 'title too long';
  end if;
  return btrim(p_title);
end
$$;

-- Replaces the user's whole choice; an empty list takes the vote back. The choice holds only the
-- poll's own option ids, each once; a longer list is refused before anything is read or locked,
-- and no refusal repeats what was sent.
create or replace function public.vote_poll(p_message uuid, p_options text[]) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  me uuid := private.me();
  poll public.messages;
begin
  if p_options is null then
    raise exception 'invalid options';
  end if;
  -- No poll has more than 6 options (send_poll).
  if cardinality(p_options) > 6 then
    raise exception 'too many poll options';
  end if;
  poll := private.room_message(p_message, true);
  perform private.require_poll(poll);
  perform private.require_unblocked(poll.conversation_id);
  if (poll.payload -> 'closed') = 'true'::jsonb then
    raise exception 'poll closed';
  end if;
  if cardinality(p_options) > jsonb_array_length(poll.payload -> 'options') then
    raise exception 'too many poll options';
  end if;
  if exists (select 1 from unnest(p_options) as given (choice)
             where choice is null
                or not exists (select 1 from jsonb_array_elements(poll.payload -> 'options') as given (opt)
                               where opt ->> 'id' = choice)) then
    raise exception 'unknown poll option';
  end if;
  if (select count(distinct choice) from unnest(p_options) as given (choice)) <> cardinality(p_options) then
    raise exception 'poll option chosen twice';
  end if;
  if cardinality(p_options) > 1 and (poll.payload -> 'multi') is distinct from 'true'::jsonb then
    raise exception 'only one option can be chosen';
  end if;
  delete from public.poll_votes where message_id = p_message and user_id = me;
  insert into public.poll_votes (message_id, user_id, option_id)
  select p_message, me, choice from unnest(p_options) as given (choice);
  perform private.update_poll(p_message, '{}'::jsonb);
end
$$;

-- An invitation waits for leaves of the room under way; when the last members have left
-- meanwhile, the room is gone and the invitation is refused as for any room one is not in.
create or replace function public.add_group_members(p_conv uuid, p_members uuid[]) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  members uuid[];
  current_count integer;
begin
  perform private.require_group(p_conv);
  -- Serialises additions and leaves of one room, so that two at once cannot pass the limit.
  perform 1 from public.conversations where id = p_conv for update;
  perform private.require_group(p_conv);
  select coalesce(array_agg(member order by position), '{}') into members
  from unnest(private.invitees(p_members)) with ordinality as given (member, position)
  where not exists (select 1 from public.conversation_members m where m.conversation_id = p_conv and m.user_id = member);
  if cardinality(members) = 0 then
    return;
  end if;
  select count(*) into current_count from public.conversation_members where conversation_id = p_conv;
  if current_count + cardinality(members) > private.max_group_members() then
    raise exception 'group limit reached: at most % members', private.max_group_members();
  end if;
  perform private.require_invitable(members);
  perform private.add_members(p_conv, members);
end
$$;

-- When each member was in each room: a span from joining to leaving, open while they stay. Rows
-- of members who left are gone from the member table, and a poll's voter may be one of them.
-- The times are taken while the room's row is locked (adding and leaving lock it), so spans of
-- one room follow the order in which the changes were made.
create table private.member_spans (
  conversation_id uuid not null references public.conversations (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  joined_at timestamptz not null,
  left_at timestamptz
);
create index member_spans_member on private.member_spans (conversation_id, user_id);

insert into private.member_spans (conversation_id, user_id, joined_at)
select conversation_id, user_id, joined_at from public.conversation_members;

create function private.record_member_span() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    insert into private.member_spans (conversation_id, user_id, joined_at)
    values (new.conversation_id, new.user_id, clock_timestamp());
  else
    update private.member_spans set left_at = clock_timestamp()
    where conversation_id = old.conversation_id and user_id = old.user_id and left_at is null;
  end if;
  return null;
end
$$;

create trigger conversation_members_spans after insert or delete on public.conversation_members
  for each row execute function private.record_member_span();

-- Whether `p_me` may learn the nickname of `p_other`, a voter in the room: it is themselves, a
-- member of the room now, a friend, or someone who was in the room while they were.
create function private.may_name(p_me uuid, p_other uuid, p_conv uuid) returns boolean
language sql stable
set search_path = ''
as $$
  select p_other = p_me
      or exists (select 1 from public.conversation_members where conversation_id = p_conv and user_id = p_other)
      or private.are_friends(p_me, p_other)
      or exists (select 1
                 from private.member_spans mine
                 join private.member_spans theirs on theirs.conversation_id = mine.conversation_id
                 where mine.conversation_id = p_conv and mine.user_id = p_me and theirs.user_id = p_other
                   and mine.joined_at < coalesce(theirs.left_at, 'infinity')
                   and theirs.joined_at < coalesce(mine.left_at, 'infinity'))
$$;

-- The results name a voter by the nickname the server keeps only to a caller who may know them
-- (private.may_name); the others get null in that place, as for a voter without a nickname.
create or replace function public.poll_results(p_message uuid)
returns table (option_id text, vote_count integer, mine boolean, voters uuid[], voter_names text[], voter_total integer)
language plpgsql stable security definer
set search_path = ''
as $$
#variable_conflict use_column
declare
  poll public.messages := private.room_message(p_message, false);
  anonymous boolean := (poll.payload -> 'anonymous') = 'true'::jsonb;
  me uuid := private.me();
  total integer;
begin
  perform private.require_poll(poll);
  select count(distinct v.user_id) into total from public.poll_votes v where v.message_id = p_message;
  return query
    select opt ->> 'id',
           count(v.user_id)::integer,
           coalesce(bool_or(v.user_id = me), false),
           case when anonymous then null
                else coalesce(array_agg(v.user_id order by v.created_at, v.user_id) filter (where v.user_id is not null), '{}')
           end,
           case when anonymous then null
                else coalesce(array_agg(case when named.may then p.nickname end order by v.created_at, v.user_id)
                                filter (where v.user_id is not null), '{}')
           end,
           total
    from jsonb_array_elements(poll.payload -> 'options') with ordinality as given (opt, position)
    left join public.poll_votes v on v.message_id = p_message and v.option_id = opt ->> 'id'
    left join public.profiles p on p.id = v.user_id
    left join lateral (select private.may_name(me, v.user_id, poll.conversation_id) as may) named on true
    group by opt, position
    order by position;
end
$$;
